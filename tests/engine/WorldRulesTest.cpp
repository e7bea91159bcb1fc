// The rules of a frame that scripts are most likely to trip over, tried in scenes of the tests' own.

#include "engine/draw/Canvas.h"
#include "engine/input/Collider.h"
#include "engine/input/HitTest.h"
#include "engine/input/TouchEvents.h"
#include "engine/tween/NodeTweens.h"
#include "fixtures/Fixtures.h"

namespace support {
namespace {

using autoplay::Hand;
using enum PointerEvent::Kind;

/// Counts what happens to it, frame by frame.
class Probe : public Script {
public:
    // The routines below count in steps, the timer in calls and the frame hook in frames, so a
    // test can tell which kind of work went on.
    int frames = 0;
    int steps = 0;
    int calls = 0;
    std::vector<std::string> contacts;

    // Steps reads 1 at the start and 2 after the wait. Hiding the node does not cut the routine
    // off in mid-run; it ends at the wait that follows, so the third count is never reached.
    Routine hideMyself() {
        ++steps;
        co_await wait(0.1s);
        ++steps;
        node().hide();
        co_await wait(0s);
        ++steps;
    }

    // The node is freed only at the end of the frame, so the line after destroy() still runs on a
    // live script. The next wait is where the routine stops.
    Routine destroyMyself() {
        ++steps;
        co_await wait(0s);
        node().destroy();
        ++steps;
        co_await wait(0s);
        ++steps;
    }

    // Never ends by itself; each pass takes 0.1 s of scaled time, so it stands still at time scale
    // zero.
    Routine countScaled() {
        for (;;) {
            co_await wait(0.1s);
            ++steps;
        }
    }

    // The same loop on real time, which the time scale does not touch.
    Routine countReal() {
        for (;;) {
            co_await waitReal(0.1s);
            ++steps;
        }
    }

    void ring() { ++calls; }

private:
    void onFrame() override { ++frames; }
    void onTriggerEnter(Collider& other) override { contacts.push_back("enter " + other.node().name()); }
    void onTriggerStay(Collider& other) override { contacts.push_back("stay " + other.node().name()); }
    void onTriggerExit(Collider& other) override { contacts.push_back("exit " + other.node().name()); }
};

class WorldRules : public BareWorld {
protected:
    Probe& probeIn(Node& root, const std::string& name = "Probe") { return root.addChild(name).add<Probe>(); }

    /// Frames of a contact in a row, without the repeated stays.
    static std::vector<std::string> withoutRepeats(const std::vector<std::string>& contacts) {
        // Drops an entry only if it equals the one just before it: enter, stay, stay, exit, enter
        // becomes enter, stay, exit, enter.
        std::vector<std::string> kept;
        for (const auto& contact : contacts)
            if (kept.empty() || kept.back() != contact) kept.push_back(contact);
        return kept;
    }
};

TEST_F(WorldRules, ARoutineThatHidesItsOwnNodeEndsThere) {
    Probe* probe = nullptr;
    load([&](Node& root) { probe = &probeIn(root); });
    step();
    probe->start(&Probe::hideMyself);
    EXPECT_EQ(probe->steps, 1) << "a routine runs at once up to its first wait";
    run(1s);
    EXPECT_EQ(probe->steps, 2);
    EXPECT_FALSE(probe->isRunning(&Probe::hideMyself));

    // The routine was ended, not put on hold, so another second adds no step.
    probe->node().show();
    run(1s);
    EXPECT_EQ(probe->steps, 2) << "showing the node again does not revive it";
}

TEST_F(WorldRules, ARoutineThatDestroysItsOwnNodeStopsAtItsNextWait) {
    Probe* probe = nullptr;
    Ref<Node> node;
    load([&](Node& root) {
        probe = &probeIn(root);
        node = probe->node();
    });
    step();
    probe->start(&Probe::destroyMyself);
    run(0.5s);
    // The raw pointer to the probe dangles by now, so only the handle may be asked.
    EXPECT_FALSE(node) << "it is freed at the end of the frame";
    EXPECT_NO_THROW(run(0.5s));
}

TEST_F(WorldRules, HandlesReadEmptyAfterASceneLoadButKeptNodesSurvive) {
    Ref<Node> plain;
    Ref<Probe> kept;
    load([&](Node& root) {
        plain = root.addChild("Plain");
        kept = probeIn(root, "Kept");
        // This is all that sets the two nodes apart when the next scene loads.
        kept->node().keepAcrossScenes();
    });
    step();
    load([](Node& root) { root.addChild("Next"); });
    step();
    EXPECT_FALSE(plain);
    // Going through an empty handle throws an error that can be caught, instead of reaching freed
    // memory.
    EXPECT_THROW((void)plain->name(), SceneError);
    ASSERT_TRUE(kept);
    EXPECT_EQ(findNode("Kept"), &kept->node());
    // One step ran in each scene, so a probe that had stopped with the first would read 1.
    EXPECT_GT(kept->frames, 1) << "a kept script goes on in the next scene";
}

TEST_F(WorldRules, ADelayedTweenTakesOverOnlyWhenItsDelayHasRunOut) {
    Node* box = nullptr;
    load([&](Node& root) { box = &root.addChild("Box"); });
    step();
    tween::moveTo(*box, {100, 0}, {.time = 1s, .ease = Ease::Linear});
    // Both tweens move the same property. For 0.5 s the first one carries on alone at 100 units a
    // second, which brings x to about 50.
    tween::moveTo(*box, {0, 100}, {.time = 1s, .ease = Ease::Linear, .delay = 0.5s});
    run(0.5s);
    EXPECT_NEAR(box->position.x, 50, 2) << "the first runs on while the second waits";
    EXPECT_NEAR(box->position.y, 0, 0.01);

    const Vec2 handedOver = box->position;
    run(0.5s);
    // The second tween now heads from about (50, 0) to (0, 100), so halfway x is near 25. Had the
    // first gone on, x would be near 100.
    EXPECT_LT(box->position.x, handedOver.x) << "the second started from where the first had got to";
    // Makes 1.1 s since the second began, a little more than its whole second, so it has surely
    // arrived.
    run(0.6s);
    EXPECT_NEAR(box->position.x, 0, 0.01);
    EXPECT_NEAR(box->position.y, 100, 0.01);
}

TEST_F(WorldRules, ATweenOfNoTimeTakesItsValueAtOnceEvenHiddenAndOneStartedAfterItRunsFromThere) {
    Node* box = nullptr;
    load([&](Node& root) {
        box = &root.addChild("Box");
        box->add<Sprite>();
    });
    step();
    box->hide();
    // Both values are set within the call: no step runs before they are read, and the node is
    // hidden.
    tween::moveTo(*box, {100, 0}, {.time = 0s});
    tween::fadeTo(*box, 0, {.time = 0s});
    EXPECT_EQ(box->position, Vec2(100, 0));
    EXPECT_EQ(box->get<Sprite>().colour.a, 0);

    // Set to clear and faded in, in one go: the fade in starts from clear.
    box->show();
    tween::fadeTo(*box, 1, {.time = 1s});
    run(0.5s);
    // Half of the way from 0 to 1. A fade that had started from the sprite's opaque colour would
    // read 1.
    EXPECT_NEAR(box->get<Sprite>().colour.a, 0.5, 0.02);
}

TEST_F(WorldRules, AtTimeScaleZeroScaledWorkStandsStillAndRealTimeWorkGoesOn) {
    Probe* scaled = nullptr;
    Probe* real = nullptr;
    Node* fading = nullptr;
    Node* sliding = nullptr;
    load([&](Node& root) {
        scaled = &probeIn(root, "Scaled");
        real = &probeIn(root, "Real");
        fading = &root.addChild("Fading");
        sliding = &root.addChild("Sliding");
    });
    step();
    scaled->start(&Probe::countScaled);
    scaled->after(0.2s, &Probe::ring);
    real->start(&Probe::countReal);
    tween::moveTo(*sliding, {100, 0}, {.time = 1s, .ease = Ease::Linear});
    tween::moveTo(*fading, {100, 0}, {.time = 1s, .ease = Ease::Linear, .realTime = true});

    // Set after all the work has been started but before any frame, so no scaled time has passed
    // at all.
    world().clock.timeScale = 0;
    const int framesBefore = scaled->frames;
    run(1s);
    EXPECT_EQ(scaled->steps, 0);
    EXPECT_EQ(scaled->calls, 0);
    EXPECT_EQ(sliding->position.x, 0);
    // A second holds ten waits of 0.1 s; one fewer is accepted, as waits end on whole frames.
    EXPECT_GE(real->steps, 9);
    EXPECT_NEAR(fading->position.x, 100, 0.01);
    EXPECT_EQ(scaled->frames - framesBefore, 60) << "frame hooks go on";

    world().clock.timeScale = 1;
    // The waits end near 0.1, 0.2 and 0.3 s and the single call comes at 0.2 s. The odd 0.05 s
    // keeps the end clear of a fourth wait.
    run(0.35s);
    EXPECT_EQ(scaled->calls, 1);
    EXPECT_EQ(scaled->steps, 3);
}

TEST_F(WorldRules, ABoxSwitchedOnOverAnotherEntersAndOneSwitchedOffExitsAtOnce) {
    Probe* tool = nullptr;
    Collider* target = nullptr;
    load([&](Node& root) {
        tool = &probeIn(root, "Tool");
        tool->node().add<Collider>(Vec2{1, 1});
        target = &root.addChild("Target").add<Collider>(Vec2{1, 1});
        // The two boxes lie in the same place from the start, so switching this one on or off is
        // the only thing that makes or breaks contact.
        target->disable();
    });
    run(0.1s);
    EXPECT_TRUE(tool->contacts.empty());

    target->enable();
    run(0.1s);
    target->disable();
    // One step is enough for the exit to be heard, and the single step after switching on again
    // gives an enter with no stay behind it yet.
    step();
    target->enable();
    step();
    EXPECT_THAT(withoutRepeats(tool->contacts),
                testing::ElementsAre("enter Target", "stay Target", "exit Target", "enter Target"));

    // Switched off while in contact: its exit is all that is heard of it.
    tool->contacts.clear();
    target->disable();
    // Several frames, so that a stray stay or a second exit would show up in the exact list below.
    run(0.1s);
    EXPECT_THAT(tool->contacts, testing::ElementsAre("exit Target"));
}

TEST_F(WorldRules, ASecondFingerIsIgnoredWhileTheFirstHoldsSomethingThatReacts) {
    int pressed = 0;
    int tapped = 0;
    load([&](Node& root) {
        Node& canvas = Canvas::create(root);
        // The button covers y from 100 to 300, so a finger at -400 misses it and one at 200 lands
        // on it.
        Node& button = canvas.addChild("Button", {0, 200});
        auto& image = button.add<Image>();
        image.size = Vec2{200, 200};
        image.acceptsTouches = true;
        auto& events = button.add<TouchEvents>();
        events.pressed.add(events, [&] { ++pressed; });
        events.tapped.add(events, [&] { ++tapped; });
    });
    step();

    // A finger that rests on nothing gives way to the next one.
    Hand::send(Down, 1, {0, -400});
    step();
    Hand::send(Down, 2, {0, 200});
    step();
    EXPECT_EQ(pressed, 1);

    // While it holds the button, other fingers change nothing, and its own release is a tap.
    Hand::send(Down, 3, {0, 200});
    Hand::send(Up, 3, {0, 200});
    step();
    // Only this finger holds the button, so only its release counts as the tap.
    Hand::send(Up, 2, {0, 200});
    step();
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(tapped, 1);
    // The first finger was never lifted, but it lost its hold to the second and no longer counts
    // as down.
    EXPECT_FALSE(world().pointer.isDown());
}

TEST_F(WorldRules, NoPressOrReleaseIsLostWhenManyComeInOneFrame) {
    int taps = 0;
    load([&](Node& root) {
        Node& canvas = Canvas::create(root);
        auto& image = canvas.addChild("Button").add<Image>();
        image.size = Vec2{200, 200};
        image.acceptsTouches = true;
        auto& events = image.node().add<TouchEvents>();
        events.tapped.add(events, [&] { ++taps; });
    });
    step();
    // All six events are sent before any frame runs, and each press must still be paired with its
    // own release to make three taps.
    for (int i = 0; i < 3; ++i) {
        Hand::send(Down, 0, {0, 0});
        Hand::send(Up, 0, {0, 0});
    }
    run(0.2s);
    EXPECT_EQ(taps, 3);
}

/// A sprite's script that takes the presses on its collider.
class Pressable : public Script, public PressHandler {};

TEST_F(WorldRules, WhatAPressLandsOnFollowsTheTreeAsItChanges) {
    load([](Node& root) {
        Node& sprite = root.addChild("Sprite");
        // Both the box and the button cover the point that is tested, {0, 0}. The button is found
        // first, so the sprite is heard of only when the button drops out.
        sprite.add<Collider>(Vec2{4, 4});
        sprite.add<Pressable>();
        Node& canvas = Canvas::create(root);
        auto& image = canvas.addChild("Button").add<Image>();
        image.size = Vec2{200, 200};
        image.acceptsTouches = true;
        // Spans y from 350 to 450, so the tested point is outside it and a button under it cannot
        // be hit there.
        canvas.addChild("Clip", {0, 400}).add<ClipRect>(Rect::around({0, 0}, {100, 100}));
    });
    step();
    Node& button = getNode("Button");
    const auto hit = [] {
        const Node* node = hitTest(world().tree, world().view, {0, 0}).node;
        return node ? node->name() : "nothing";
    };
    // Each change is seen at once, before the frame's end, and again after it.
    const auto expectHit = [&](const std::string& expected, const char* after) {
        // Asked before and after a step, so that neither a stale answer now nor one brought back
        // at the frame's end goes unnoticed.
        EXPECT_EQ(hit(), expected) << after;
        step();
        EXPECT_EQ(hit(), expected) << after << ", a frame later";
    };
    expectHit("Button", "at first");
    button.get<Image>().acceptsTouches = false;
    expectHit("Sprite", "no longer taking touches");
    button.get<Image>().acceptsTouches = true;
    button.setParent(getNode("Clip"));
    expectHit("Sprite", "moved under a clip that leaves it out");
    button.setParent(getNode("Canvas"));
    expectHit("Button", "back on the canvas");
    button.hide();
    expectHit("Sprite", "hidden");
    button.show();
    // A box needs a press handler on its node to be hit. With the handler gone and the image off,
    // nothing is left under the point.
    getNode("Sprite").get<Pressable>().remove();
    button.get<Image>().disable();
    expectHit("nothing", "with the image switched off and the sprite's handler gone");
    getNode("Sprite").add<Pressable>();
    // This change gets a frame before it is checked, unlike the others here.
    step();
    expectHit("Sprite", "with a new handler");
    // The handler stays, which shows that it cannot be hit without a live box.
    getNode("Sprite").get<Collider>().disable();
    expectHit("nothing", "with its box switched off");
    // Switched on again first, so that the miss is owed to the destruction and not to the image
    // being off. The sprite's box is still off and cannot answer instead.
    button.get<Image>().enable();
    button.destroy();
    // The first of its two checks comes before the frame's end: a destroyed node stops taking
    // presses at once. The reference to the button must not be used from here on.
    expectHit("nothing", "destroyed");
}

} // namespace
} // namespace support
