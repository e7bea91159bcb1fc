/*
 * Builds the main menu: the scenery with two waving visitors, the big play and hub buttons, a row
 * of small buttons along the bottom, and the cog, exit and loading panels on canvases above. The
 * buttons slide in from below the screen. The play button and the small ones call the
 * MainMenuScript, while the hub button calls a HubDoor of its own. Both share the one loading
 * panel, which must therefore exist before the hub button is added.
 */
#include "game/shell/decor/ScreenFit.h"
#include "game/shell/decor/SmallAnimations.h"
#include "game/shell/sound/SoundController.h"
#include "game/shell/start/MainMenuScript.h"
#include "game/surgery/frame/Hub.h"
#include "scenes/pieces/Cast.h"
#include "scenes/pieces/Hud.h"
#include "scenes/pieces/Motion.h"
#include "scenes/pieces/Popups.h"
#include "scenes/services/Services.h"
#include "scenes/shell/ShellScenes.h"
#include "scenes/shell/Title.h"

namespace scenes {
namespace {

constexpr Vec2 kPlayAt{0, -340};
/// The small buttons stand this far above the bottom of the screen, whatever its shape.
constexpr float kBottomRowHeight = 84;
// An offset added to a button's resting place, not a height in itself.
constexpr float kBelowScreen = -700;
/// By the cloud, clear of the banner and the buttons.
constexpr Vec2 kPromotionAt{262, 170};

void addVisitor(Node& canvas, int number, Vec2 feet) {
    constexpr float kScale = 0.44F;
    Node& spot = canvas.addChild("Child", feet);
    spot.setScale(kScale);
    // The feet depth shifts the figure so that its feet, not its middle, meet the given point.
    const Figure child = addFigure(spot, patient(number), {0, feetDepth(patient(number))});
    child.smile.node().show();
    // The number also sets the pace, 1.2 s for patient 3 and 1.3 s for patient 4, so the two heads
    // do not nod in step.
    sway(child.head, 4, Seconds(0.9F + 0.1F * static_cast<float>(number)));
}

void addScenery(Node& canvas) {
    addImage(canvas, {.art = "rooms/outside/front"});
    // The clouds drift opposite ways and take 7 s and 6 s, which keeps them from moving as a pair.
    bob(addImage(canvas, {.art = "rooms/outside/cloud", .at = {-230, 620}}).node(), {90, 0}, 7s);
    bob(addImage(canvas, {.art = "rooms/outside/cloud", .at = {290, 170}, .scale = 0.7F}).node(), {-70, 0}, 6s);
    addTitle(canvas, {0, 370});
    addVisitor(canvas, 3, {-252, -440});
    addVisitor(canvas, 4, {252, -440});
}

Node& addPlayButton(Node& canvas, MainMenuScript& menu) {
    Button& play = addButton(canvas, {.name = "PlayButton", .icon = "play", .base = "big_green", .scale = 1.55F});
    play.onClick(wardSound(), &game::SoundController::NextButton).onClick(menu, &MainMenuScript::PlayButtonPress);
    // Rises from -340 - 700 = -1040 to -340.
    slide(play.node(), kPlayAt + Vec2(0, kBelowScreen), kPlayAt);
    Node& base = play.face->part(kButtonBase);
    base.add<Shine>();
    base.add<SliderShineAnim>().repeatWaitTime = 1.5s;
    return play.node();
}

// The row is anchored to the bottom centre of the screen, so the heights of its buttons count from
// the lower edge. They start 84 below that edge and come to rest 84 above it.
void addBottomRow(Node& canvas, MainMenuScript& menu) {
    Node& row = canvas.addChild("BottomRow");
    row.add<Kelvora::MySetAnchor>(Kelvora::MyAnchorPoint::CenterBottom);
    // Returns the tween rather than the button, so the caller can hand it on or set its delay.
    const auto addSliding = [&](const ButtonLook& look, void (MainMenuScript::*handler)()) -> PositionTween& {
        return slide(addButton(row, look).onClick(menu, handler).node(), {look.at.x, -kBottomRowHeight}, look.at);
    };
    // This tween and the next are handed to the menu script, which can then run them when it
    // chooses.
    menu.rateAppTween =
        addSliding({.name = "RateButton", .icon = "star", .at = {-130, kBottomRowHeight}}, &MainMenuScript::RateApp);
    menu.moreAppTween =
        addSliding({.name = "MoreButton", .icon = "more", .base = "small_blue", .at = {0, kBottomRowHeight}},
                   &MainMenuScript::MoreApps);
    PositionTween& privacy =
        addSliding({.name = "PrivacyButton", .icon = "privacy", .base = "small_blue", .at = {130, kBottomRowHeight}},
                   &MainMenuScript::PrivacyClicked);
    // The menu script holds no reference to this tween, so it is given its delay and switched on
    // here. The delay is set first, so that it counts from the start.
    privacy.delay = 1.1s;
    privacy.enable();
}

/// The second big button: the way into the surgery hub.
void addHubButton(Node& canvas, Node& loading) {
    constexpr Vec2 kHubAt{0, -120};
    auto& door = canvas.add<Kelvora::HubDoor>();
    // The door gets the panel before the button is tied to it, so a tap always finds it set.
    door.loading = loading;
    Button& hub =
        addButton(canvas, {.name = "HubButton", .icon = "surgery/hub/hub_icon", .base = "big_blue", .scale = 1.2F});
    hub.onClick(door, &Kelvora::HubDoor::OpenHub);
    // Starts at -120 - 700 = -820 and settles 220 above the play button.
    PositionTween& rise = slide(hub.node(), kHubAt + Vec2(0, kBelowScreen), kHubAt);
    rise.delay = 0.3s;
    rise.enable();
}

} // namespace

void buildMainMenu(Node& root) {
    Node& canvas = Canvas::create(root);
    auto& menu = root.addChild("Menu").add<MainMenuScript>();
    addScenery(canvas);
    menu.playBtnGO = addPlayButton(canvas, menu);
    addBottomRow(canvas, menu);
    addPromotionIcon(canvas, kPromotionAt);

    Node& hud = Canvas::create(root, "Hud", kHudLayer);
    addWardCog(hud, "");
    menu.exit = addExitPopup(hud, true);
    // Has a canvas to itself, added after the cog and the exit window.
    menu.loading = addLoadingPanel(Canvas::create(root, "LoadingCanvas", kHudLayer));
    // Reads menu.loading, so it has to follow the line that sets it.
    addHubButton(canvas, *menu.loading);
}

} // namespace scenes
