/*
 * Works the knee's dropper and syringe, which share a two-site cycle. A hit parks the tool and
 * arms it, and a press then starts the tool's own routine, which locks it against further presses.
 * When the site is done, backToTray() sends the tool home, and ChangeImages() makes it ready for
 * the next site. The count of hits tells when the step can be handed back.
 */
#include "game/surgery/kneerib/FluidTools.h"

#include <algorithm>

namespace game::Kelvora {
namespace {

constexpr int kSites = 2;
constexpr int kDropsPerSite = 2;
constexpr Vec2 kDropStart{-54, -77};

void fade(Image& image, float alpha, Seconds time) {
    Sequence(image.node()).to(property::alpha(image), alpha, time, Ease::Linear);
}

void setAlpha(Image& image, float alpha) {
    // A fade still running would overwrite the alpha set below.
    Sequence::stopAll(image.node());
    image.colour.a = alpha;
}

} // namespace

SiteTool::SiteTool() : UiStepTool({.onePressAtATime = true, .dragNeedsHold = true, .colliderWhileHeld = true}) {}

void SiteTool::onHit(Collider& target) {
    // The search result points into this array, so it has to be a named local that outlives the
    // search.
    const std::array<Site, 2> all = sites();
    const auto* const site = std::ranges::find(all, target.node().name(), &Site::name);
    if (site == all.end()) return;
    lock();
    target.disable();
    enter(target.node());
    parkOn(target.node(), *site);
    Kelvora::arm(*moving_tool);
    ++collision_no;
    unmark(target.node());
    this_collider = target.node();
    showPressHint(true);
}

void SiteTool::ChangeImages() {
    UiStepTool::ChangeImages();
    trigger().enable();
    arm();
    canMove = false;
}

void SiteTool::backToTray() {
    fullReturn();
    // Each hit turns its collider off, so a count of two means that both sites have been served.
    if (collision_no == kSites) handBack(0.5s);
}

// The dropper.

std::array<SiteTool::Site, 2> G1_D_Dropper::sites() const {
    // The zero angles have no effect, since the dropper's parkOn() reads only the pose.
    return {{{"DropperCollider_lower", {40, 100}, 0}, {"DropperCollider_upper", {40, 100}, 0}}};
}

void G1_D_Dropper::parkOn(Node& /*site*/, const Site& pose) {
    tween::moveTo(node(), pose.pose, {.time = 0.2s, .ease = Ease::Linear});
}

void G1_D_Dropper::DropperPress() {
    if (!pressOpen()) return;
    ++drop_no;
    // Blocks further presses until DropAnimation() arms the tool again, about 0.96 s later.
    Kelvora::lock(*moving_tool);
    moving_tool->get<Image>().disable();
    moving_tool->part(kSqueezed).show();
    start(&G1_D_Dropper::DropAnimation);
    surgerySound().PlayDropperSound();
    showPressHint(false);
}

void G1_D_Dropper::DropperUnpress() {
    moving_tool->get<Image>().enable();
    moving_tool->part(kSqueezed).hide();
}

Routine G1_D_Dropper::DropAnimation() {
    tween::scaleTo(*drop, 1, {.time = 0.25s});
    co_await wait(0.25s);
    tween::moveToY(*drop, -130, {.time = 0.2s, .ease = Ease::Linear});
    co_await wait(0.21s);
    auto& picture = drop->get<Image>();
    fade(picture, 0, 0.5s);
    co_await wait(0.5s);
    Kelvora::arm(*moving_tool);
    // Shrunk to nothing, the drop stays unseen while its alpha and position are reset for the next
    // press.
    drop->setScale(0);
    setAlpha(picture, 1);
    drop->position = kDropStart;
    // The first press leaves the count at 1 and invites another. The second makes it 2, which
    // clears it for the next site and sends the dropper home.
    if (drop_no == kDropsPerSite) {
        drop_no = 0;
        backToTray();
        finishParticles(*this_collider);
    } else {
        showPressHint(true);
    }
}

// The syringe.

void G1_D_Injection::onStart() {
    SiteTool::onStart();
    injection_2->colour.a = 0;
    injection_3->colour.a = 0;
}

std::array<SiteTool::Site, 2> G1_D_Injection::sites() const {
    return {{{"InjectionCollider_lower", {-55, -140}, -51}, {"InjectionCollider_upper", {50, 132}, 130}}};
}

void G1_D_Injection::parkOn(Node& /*site*/, const Site& pose) {
    const TweenOptions smooth{.time = 0.4s, .ease = Ease::InOutSine};
    tween::moveTo(node(), pose.pose, smooth);
    tween::rotateTo(node(), pose.angle, smooth);
}

void G1_D_Injection::InjectPatient() {
    showPressHint(false);
    if (pressOpen()) start(&G1_D_Injection::InjectionAnim_E);
}

Routine G1_D_Injection::InjectionAnim_E() {
    // The routine doesn't arm the tool again. The next hit does, so each site takes one injection.
    Kelvora::lock(*moving_tool);
    fade(*injection_1, 0, 0.5s);
    fade(*injection_2, 1, 0.5s);
    // The extra 0.01 s lets the second picture finish fading in before it starts to fade out.
    co_await wait(0.51s);
    fade(*injection_2, 0, 0.5s);
    fade(*injection_3, 1, 0.5s);
    surgerySound().PlayEmptyInjection();
    co_await wait(1s);
    finishParticles(*this_collider);
    // releaseAllowed() returns canMove, so a release is refused from here on.
    canMove = false;
    backToTray();
    if (collision_no == 2) {
        Kelvora::arm(*stickInPosition);
        if (stickHintRef) {
            stickHintRef->isRightToLeft = false;
            stickHintRef->node().show();
        }
    }
}

void G1_D_Injection::ChangeImages() {
    // The syringe looks full again for its next site.
    SiteTool::ChangeImages();
    showFull();
}

void G1_D_Injection::showFull() const {
    setAlpha(*injection_1, 1);
    setAlpha(*injection_2, 0);
    setAlpha(*injection_3, 0);
}

} // namespace game::Kelvora
