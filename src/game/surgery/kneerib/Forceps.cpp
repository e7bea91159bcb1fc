/*
 * Moves the two halves of a wound retractor and plays the wound's opening and closing. The tray
 * tool passes press, drag and release on to whichever half is due, with hasRightCollided marking
 * the change from first to second. Once both are in, StrecherAnimation() spreads them and sends
 * the tray away. A later call to StrecherBack() starts closing(), which shuts the wound, slides
 * the halves out and brings the tray back.
 */
#include "game/surgery/kneerib/Forceps.h"

#include "game/surgery/frame/KneeRibViews.h"

namespace game::Kelvora {
namespace {

constexpr Seconds kQuick = 0.25s;

} // namespace

void G1_D_Forcep::onStart() {
    tray_img = node().get<Image>();
    // The parent at the start counts as the tool's tray, and waitsInTray() compares against it
    // later.
    bottom_tray = node().parent();
    RetractorTray::onStart();
}

void G1_D_Forcep::BeginDrag() {
    if (!isArmed()) return;
    // The second half's hint shows only when the press catches that half on its way home.
    const std::array<Ref<Node>, 1> first{hint_right};
    // With the first half placed, grip() gets an empty list, so the first half's hint isn't
    // offered again.
    const bool interrupted = takeHalf(grip(hasRightCollided ? std::span<const Ref<Node>>{} : first));
    if (hasRightCollided && interrupted && hint_left) hint_left->show();
}

void G1_D_Forcep::Drag() {
    if (isArmed()) followWithHalf();
}

void G1_D_Forcep::EndDrag() {
    if (!isArmed()) return;
    // Both hints are passed, whichever half was held.
    const std::array<Ref<Node>, 2> both{hint_right, hint_left};
    hand_.letGo(grip(both));
}

void G1_D_Forcep::ChangeImages() {
    tray_img->enable();
    RetractorTray::ChangeImages();
}

void RetractorHalf::onStart() {
    tray_forcep = node().parent();
    _forcep = findComponent<G1_D_Forcep>();
}

// The 135 here is also where closing() brings the halves together before they slide out.
G1_D_ForcepCollision::G1_D_ForcepCollision()
    : RetractorHalf({.halves = {{{"forcep_right", "forcepColl_right", {135, 0}},
                                 {"forcep_left", "forcepColl_left", {-135, 0}}}}}) {}

void G1_D_ForcepCollision::onStart() {
    RetractorHalf::onStart();
    _toolsManager = findComponent<ToolsManager_knee>();
}

// The halves move to mirrored x positions while the wound and its mask scale in x alone, with the
// same timing so that they stay matched. Opening passes 235 and 1, closing 135 and 0.
void G1_D_ForcepCollision::spread(float halves, float wound) const {
    const TweenOptions linear{.time = kQuick, .ease = Ease::Linear};
    tween::moveToX(*f_left, -halves, linear);
    tween::moveToX(*f_right, halves, linear);
    for (Image* picture : {&*openwound_img, &*mask_img})
        tween::scaleTo(picture->node(), {wound, picture->node().scale.y}, linear);
}

Routine G1_D_ForcepCollision::StrecherAnimation() {
    co_await wait(kQuick);
    spread(235, 1);
    _toolsManager->PlayFinishParticles(openwound_img->node(), {0, 0});
    _toolsManager->TrayBack();
}

Routine G1_D_ForcepCollision::closing() {
    co_await wait(0.8s);
    spread(135, 0);
    // The spread takes 0.25 s, so the halves rest for 0.05 s before they slide out.
    co_await wait(0.3s);
    surgerySound().PlayPopupWooshSound();
    const TweenOptions linear{.time = kQuick, .ease = Ease::Linear};
    tween::moveToX(*f_left, -550, linear);
    tween::moveToX(*f_right, 550, linear);
    co_await wait(kQuick);
    _toolsManager->BringTray();
}

G2_D_ForcepCollision::G2_D_ForcepCollision()
    : RetractorHalf(
          {.halves = {{{"forcep_top", "forcepColl_top", {0, 72}}, {"forcep_bottom", "forcepColl_bottom", {0, -72}}}}}) {
}

void G2_D_ForcepCollision::onStart() {
    RetractorHalf::onStart();
    _toolsManager = findComponent<ToolsManager_2>();
    _surgeryManager = findComponent<RibSugery_Manager>();
}

Routine G2_D_ForcepCollision::StrecherAnimation() {
    co_await wait(0.3s);
    constexpr Seconds kOpening = 1.2s;
    // Each half moves only 11 units, from 72 to 83, while the wound's y scale grows to 1 in the
    // same 1.2 s.
    tween::moveToY(*f_top, 83, {.time = kOpening});
    tween::moveToY(*f_bottom, -83, {.time = kOpening});
    Node& wound = openwound_img->node();
    tween::scaleTo(wound, {wound.scale.x, 1}, {.time = kOpening});
    _toolsManager->PlayFinishParticles(*wound.parent(), {0, 0});
    // The tray leaves and the view zooms only after the wound is fully open.
    co_await wait(kOpening);
    _toolsManager->TrayBack();
    _surgeryManager->ZoomRib();
}

Routine G2_D_ForcepCollision::closing() {
    co_await wait(2.5s);
    constexpr Seconds kClosing = 1.1s;
    tween::moveTo(*f_top, {0, 72}, {.time = kClosing});
    tween::moveTo(*f_bottom, {0, -72}, {.time = kClosing});
    Node& wound = openwound_img->node();
    // The rib wound narrows to a fifth of its height and is not shut to zero as the knee's is.
    tween::scaleTo(wound, {wound.scale.x, 0.2F}, {.time = kClosing});
    co_await wait(kClosing);
    surgerySound().PlayPopupWooshSound();
    tween::moveToY(*f_top, 1100, {.time = 2s});
    tween::moveToY(*f_bottom, -1100, {.time = 2s});
    // The slide out takes 2 s, so the tray is called while the halves are still moving.
    co_await wait(1s);
    _toolsManager->BringTray();
}

} // namespace game::Kelvora
