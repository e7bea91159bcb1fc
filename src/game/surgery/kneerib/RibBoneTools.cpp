/*
 * Carries out the hits of five rib tools, from lifting out the loose bone through sawing, screwing
 * and drilling to the clip. Each tool checks the name of the node it touched, locks itself, and
 * leaves the rest to delayed calls or a coroutine. The saw, the screws and the drill count their
 * sites at the hit, so the test for the second site already includes the current one. Waits are
 * matched by hand to tween times, so a change to one usually means a change to the other.
 */
#include "game/surgery/kneerib/RibBoneTools.h"

namespace game::Kelvora {
namespace {

constexpr int kSites = 2;
constexpr Seconds kCutterFrame = 0.1s;

TweenOptions linear(Seconds time) { return {.time = time, .ease = Ease::Linear}; }

bool isOneOf(const Collider& target, const char* left, const char* right) {
    return target.node().name() == left || target.node().name() == right;
}

} // namespace

// The tweezer.

void G2_D_Tweezer::onStart() {
    UiStepTool::onStart();
    tweezer_closed = moving_tool->part(kTweezerClosed);
    // Gives drop, which dereferences this, a valid node even before a pick has set the bone's old
    // parent.
    forParticles = node();
}

void G2_D_Tweezer::onFrame() {
    // The switch is the state of moving_tool: ChangeTag arms it 0.5 s after the pick, and drop
    // locks it again.
    if (!Kelvora::isArmed(*moving_tool)) return;
    mousePosition = world().pointer.worldPosition();
    node().setWorldPosition(mousePosition);
}

void G2_D_Tweezer::onHit(Collider& target) {
    if (target.node().name() == "TweezerCollider") return pick(target);
    if (target.node().name() == "hand_tray") drop();
}

void G2_D_Tweezer::pick(Collider& target) {
    lock();
    target.disable();
    moving_tool->get<Image>().disable();
    tweezer_closed->show();
    enter(target.node());
    node().position = {-20, -90};
    // Must be read before the next line moves the bone into the closed tweezer; drop plays the
    // particles at this old place.
    forParticles = bone->parent();
    bone->setParent(*tweezer_closed);
    // The closing move runs from 0.2 s to 0.3 s, so it is over when ChangeTag at 0.5 s lets the
    // pointer set the position.
    after(0.2s, &G2_D_Tweezer::closeIn);
    after(0.5s, &G2_D_Tweezer::ChangeTag);
    showHints(hints, false);
    surgerySound().PlayBoneCollision();
}

void G2_D_Tweezer::closeIn() { tween::moveTo(node(), {-20, -100}, linear(0.1s)); }

void G2_D_Tweezer::ChangeTag() {
    Kelvora::arm(*moving_tool);
    hand_tray->playForward();
    // Under the tray, the tweezer moves along with it, and the coordinates in drop are relative to
    // the tray.
    node().setParent(hand_tray->node());
}

void G2_D_Tweezer::drop() {
    // Comes first, because onFrame would otherwise keep pulling the tweezer to the pointer against
    // the tweens below.
    Kelvora::lock(*moving_tool);
    trigger().disable();
    tween::moveTo(node(), {-90, 62}, linear(0.2s));
    tween::rotateTo(node(), 312, linear(0.2s));
    after(0.4s, &G2_D_Tweezer::TweezerBack);
    surgerySound().PlayMetalSound();
    finishParticles(*forParticles);
}

void G2_D_Tweezer::TweezerBack() {
    hand_tray->playReverse();
    handBack(0.2s);
}

// The saw.

void G2_D_Grinder::onStart() {
    UiStepTool::onStart();
    cutter = moving_tool->part(kCutter).get<Image>();
    hints = {hint_left, hint_right};
    // A copy that shrinks with each cut, while hints keeps both rings.
    uncut_ = hints;
}

void G2_D_Grinder::onHit(Collider& target) {
    const bool left = target.node().name() == "grinderColl_left";
    if (!isOneOf(target, "grinderColl_left", "grinderColl_right")) return;
    lock();
    target.disable();
    enter(target.node());
    tween::moveTo(node(), left ? Vec2(-75, -25) : Vec2(-48, -30), linear(0.2s));
    every(0.02s, 0.5s, &G2_D_Grinder::CutterAnimation);
    start(&G2_D_Grinder::GrinderAnimation);
    boneParticles->play();
    ++collision_no;
    const Node* cut = (left ? hint_left : hint_right).get();
    // After a left cut only hint_right remains, so the next press shows that ring alone.
    std::erase_if(uncut_, [cut](const Ref<Node>& hint) { return hint.get() == cut; });
    unmark(target.node());
}

void G2_D_Grinder::CutterAnimation() {
    moving_tool->get<ScaleTween>().enable();
    start(&G2_D_Grinder::CutterAnimation_E);
}

// One sweep shows frames 2 to 6 at 0.1 s each, 0.5 s in all, which matches the 0.5 s that onHit
// gives to every.
Routine G2_D_Grinder::CutterAnimation_E() {
    for (int frame = 2; frame <= 6; ++frame) {
        co_await wait(kCutterFrame);
        cutter->picture = Picture(cutter_location + std::to_string(frame));
    }
}

Routine G2_D_Grinder::GrinderAnimation() {
    co_await wait(1s);
    surgerySound().PlaySawCutting();
    // Relative to the parked pose, so the wait above must outlast the 0.2 s parking move. The left
    // cut goes from y -25 to -140, the right one from -30 to -145.
    tween::moveTo(node(), node().position - Vec2(0, 115), linear(0.6s));
    co_await wait(0.61s);
    // Cancelled before the scale tween is switched off, since another repeat would switch it on
    // again.
    cancel(&G2_D_Grinder::CutterAnimation);
    moving_tool->get<ScaleTween>().disable();
    boneParticles->stop();
    surgerySound().StopSawCutting();
    after(0.5s, &G2_D_Grinder::GrinderBack);
}

void G2_D_Grinder::GrinderBack() {
    // Fetched while the saw still sits under the cut; the particles need this node after
    // fullReturn.
    Node& cut = *node().parent();
    fullReturn();
    if (collision_no == kSites)
        handBack(0.3s);
    else
        arm();
    finishParticles(cut);
}

// The screws.

void G2_D_Screw::onHit(Collider& target) {
    if (!isOneOf(target, "screwColl_left", "screwColl_right")) return;
    ++collision_no;
    target.disable();
    Node& screw = target.node().part(kScrew);
    screw.show();
    // The cast is unchecked, so this tool requires a tray that really is a ToolsManager_2.
    static_cast<ToolsManager_2&>(*_toolsmanager).start(&ToolsManager_2::Pop, Ref<Node>(screw));
    lock();
    // The screws jump home without a tween and swap their pictures at once; 0.2 s later ChangeTag
    // arms them for the other site.
    node().position = returnPosition;
    ChangeImages();
    after(0.2s, &G2_D_Screw::ChangeTag);
    unmark(target.node(), kScrewMark);
    surgerySound().PlayScrewAttached();
    finishParticles(target.node());
    if (collision_no == kSites) handBack(0.2s);
}

void G2_D_Screw::ChangeImages() {
    UiStepTool::ChangeImages();
    canMove = false;
}

// The drill.

void G2_D_Drill::onHit(Collider& target) {
    if (!isOneOf(target, "drillColl_left", "drillColl_right")) return;
    ++collision_no;
    lock();
    target.disable();
    enter(target.node());
    tween::moveTo(node(), {79, -201}, linear(0.2s));
    tween::rotateTo(node(), 333, linear(0.2s));
    // The screw is looked up under the target's parent, not under the target itself as G2_D_Screw
    // does.
    start(&G2_D_Drill::DrillAnimation, Ref<Node>(target.node().parent()->part(kScrew)));
    unmark(target.node());
}

Routine G2_D_Drill::DrillAnimation(Ref<Node> screw) {
    co_await wait(0.21s);
    surgerySound().PlayDrillSound();
    moving_tool->get<ScaleTween>().enable();
    screw->get<AngleTween>().enable();
    moving_tool->get<Image>().disable();
    co_await wait(3s);
    surgerySound().stopDrillSound();
    surgerySound().PlayScrewTightSound();
    moving_tool->get<ScaleTween>().disable();
    screw->get<AngleTween>().disable();
    node().setParent(*bottom_tray);
    moving_tool->get<Image>().enable();
    finishParticles(*screw);
    if (collision_no != kSites) {
        // After the first screw the drill turns upright before it is armed, so the player doesn't
        // drag it in mid-turn. From hit to armed takes 0.21 + 3 + 0.21 = 3.42 s.
        tween::rotateTo(node(), 0, linear(0.2s));
        co_await wait(0.21s);
        arm();
        co_return;
    }
    co_await wait(0.3s);
    // It stays under the last site, and its pictures swap as after a release.
    hand_.glideHome(uprightGrip());
    hand_.swapLater();
    handBack(0.5s);
    // Reached only after the second screw, so the clip's target doesn't move under the mask before
    // both are tight.
    clip_collider->setParent(*mask);
    clip_collider->setSiblingIndex(1);
}

void G2_D_Drill::ChangeImages() {
    UiStepTool::ChangeImages();
    canMove = false;
}

// The clip.

void G2_D_Clip::onHit(Collider& target) {
    if (target.node().name() != "ClipCollider") return;
    lock();
    target.disable();
    target.node().part(kClipPlate).show();
    // Hidden before the jump to the tray position, so the jump isn't seen.
    node().hide();
    node().position = returnPosition;
    showHints(hints, false);
    surgerySound().PlayBoneCollision();
    finishParticles(target.node());
    handBack(0.2s);
}

} // namespace game::Kelvora
