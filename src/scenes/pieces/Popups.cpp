/*
 * Builds popups from shared parts: a backdrop that takes the touches, and a panel with a title and
 * perhaps a gently swaying picture. addPopup joins the two under a hidden root, and addStepPopup
 * adds a pop-in and a next button. The well-done panel differs: its root stays shown for
 * PanelAnimation, while the overlay and the panel under it start hidden. The level endings put
 * their scripts on that hidden panel, so that they wake as it opens.
 */
#include "scenes/pieces/Popups.h"

#include "engine/script/LoadsAhead.h"
#include "game/shell/decor/SmallAnimations.h"
#include "scenes/pieces/Effects.h"
#include "scenes/pieces/Motion.h"

namespace scenes {
namespace {

constexpr Vec2 kPanelAt{0, 190};
constexpr float kDimming = 0.6F;

void addPanelPictures(Node& panel, const PopupLook& look) {
    addImage(panel, {.art = "ui/popup/panel"}).acceptsTouches = true;
    addText(panel, {.text = look.title, .at = {0, 260}, .size = 52, .colour = kWhite, .outline = 5});
    if (!look.picture.empty()) sway(addImage(panel, {.art = look.picture, .at = kPopupPictureAt}).node(), 2, 1.3s);
}

Node& addPanel(Node& parent, Vec2 at, const PopupLook& look) {
    Node& panel = parent.addChild("Panel", at);
    addPanelPictures(panel, look);
    return panel;
}

Image& addBackdrop(Node& parent, float alpha, bool keepsWhatLiesUnder) {
    Image& backdrop = addWash(parent, "Backdrop", {kInk.r, kInk.g, kInk.b, alpha});
    // Does not depend on the alpha, so the well-done overlay, which is made with an alpha of 0,
    // blocks touches too once it is shown.
    backdrop.acceptsTouches = true;
    backdrop.endsBackdrop = keepsWhatLiesUnder;
    return backdrop;
}

} // namespace

Popup addPopup(Node& parent, const PopupLook& look) {
    Node& root = addHidden(parent, look.name);
    addBackdrop(root, kDimming, look.keepsWhatLiesUnder);
    return {root, addPanel(root, kPanelAt, look)};
}

StepPopup addStepPopup(Node& parent, const PopupLook& look) {
    const Popup popup = addPopup(parent, look);
    // popIn keeps the panel's scale as its target and sets it to zero, so any other scale must be
    // given before this call.
    popIn(popup.panel);
    return {popup, addNextButton(popup.panel, {0, kPopupButtonsY})};
}

WellDonePanel addWellDonePanel(Node& parent, const std::string& picture) {
    Node& root = parent.addChild("WellDone");
    auto& animation = root.add<PanelAnimation>();
    animation.Overlay = addBackdrop(root, 0, false);
    animation.Overlay->node().hide();

    Node& panel = addHidden(root, "WellDonePanel", kPanelAt);
    panel.setScale(0);
    // Added before the board, so the rays turn behind it.
    spin(addImage(panel, {.art = "ui/popup/rays", .scale = 2.2F}).node(), 24s);
    // The outer panel stands at kPanelAt already, so the board goes at its origin; kPanelAt here
    // would count the 190 twice.
    Node& board = addPanel(panel, {0, 0}, {.title = "Well done!", .picture = picture});
    animation.popUp = panel;
    Button& next = addNextButton(board, {0, kPopupButtonsY});
    return {animation, panel, next, addIdleEffect(root, "Confetti", {0, 0}, confetti())};
}

Node& addLoadingAfter(const WellDonePanel& ending, Node& canvas, Seconds fillTime) {
    Node& loading = addLoadingPanel(canvas, fillTime);
    // Its backdrop fills the screen, and it can show only once the level is done: it is loaded as the popup opens.
    loading.setPicturesOnlyWhileShown(true);
    ending.panel.add<LoadsAhead>().view = loading;
    return loading;
}

WellDone& addLevelListEnding(const WellDonePanel& ending, Node& canvas) {
    // On the hidden panel the script wakes when the level is finished, not when the scene starts.
    auto& wellDone = ending.panel.add<WellDone>();
    wellDone.LoadingGO = addLoadingAfter(ending, canvas, 0.5s);
    ending.next.onClick(wellDone, &WellDone::NextLevel);
    return wellDone;
}

Kelvora::RatePopup& addRatePopup(Node& parent) {
    // The script hides it 1000 units down. That, with the screen under it that it blocks, must be out of sight on the
    // tallest screen too.
    constexpr float kLeverage = 2;
    Node& mount = parent.addChild("RateMount", kPanelAt);
    // The mount's 2 and the panel's 0.5 cancel out, so the panel keeps its normal size, while a
    // move of 1000 units by the script covers 2000 on the screen's canvas.
    mount.setScale(kLeverage);
    Node& panel = mount.addChild("Panel", {0, Kelvora::RatePopup::kHiddenY});
    panel.setScale(1 / kLeverage);
    // Like every popup it takes the touches meant for what is under it, unseen, since it slides.
    addTouchArea(panel, "Blocker", -kPanelAt, kWidestView);
    // Comes after the touch area, so that the board and its buttons lie over it. The area's offset
    // of -kPanelAt undoes the mount's, which centres it on the parent when the panel is at the
    // mount's origin.
    addPanelPictures(panel, {.title = "Like the game?", .picture = "ui/popup/three_stars"});

    auto& popup = panel.add<Kelvora::RatePopup>();
    addButton(panel, {.name = "LaterButton", .icon = "close", .base = "big_blue", .at = kPopupLeftButton})
        .onClick(popup, &Kelvora::RatePopup::RateLater);
    addButton(
        panel,
        {.name = "RateNowButton", .icon = "star", .base = "big_yellow", .at = kPopupRightButton, .leavesLevel = true})
        .onClick(popup, &Kelvora::RatePopup::RateNow)
        .clicksOnce = true;
    return popup;
}

// The track and the fill share one place, and the fill is added later so that it covers the track
// as it grows. The clouds take 4 and 3 seconds each way, so they do not drift in step, and the
// ambulance shakes by 7 units every 0.18 seconds.
Image& addLoadingPictures(Node& parent) {
    addImage(parent, {.art = "rooms/outside/front"}).acceptsTouches = true;
    bob(addImage(parent, {.art = "rooms/outside/cloud", .at = {-210, 560}}).node(), {60, 0}, 4s);
    bob(addImage(parent, {.art = "rooms/outside/cloud", .at = {230, 250}, .scale = 0.7F}).node(), {-50, 0}, 3s);
    addImage(parent, {.art = "ui/popup/pulse_track", .at = {0, 390}});
    bob(addImage(parent, {.art = "rooms/outside/ambulance", .at = {0, -470}, .scale = 1.15F}).node(), {0, 7}, 0.18s);
    Image& line = addImage(parent, {.art = "ui/popup/pulse_fill", .at = {0, 390}});
    line.setFill(0);
    return line;
}

Node& addLoadingPanel(Node& parent, Seconds fillTime) {
    Node& panel = addHidden(parent, "Loading");
    auto& filling = panel.add<FillImageAnim>();
    filling.bar = addLoadingPictures(panel);
    filling.duration = fillTime;
    return panel;
}

} // namespace scenes
