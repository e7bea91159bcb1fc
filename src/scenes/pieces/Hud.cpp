/*
 * Builds the buttons, popups and bars that lie over a scene, and wires them to the scripts that
 * drive them. The usual pattern is to make a button, add the script, register the click, then hand
 * the script the nodes and images that it works on. addLevelHud sets the order on the canvas: the
 * top row and the surgery cog first, then pause, clock and exit, so that the popups come after
 * what they must cover. The Pause script is shared, since the time-up popup's home button goes
 * through it too.
 */
#include "scenes/pieces/Hud.h"

#include "game/shell/popups/Pause.h"
#include "game/shell/sound/SoundController.h"
#include "scenes/SceneList.h"
#include "scenes/pieces/Motion.h"
#include "scenes/pieces/Popups.h"

namespace scenes {
namespace {

constexpr float kCogButtonSpacing = 116;
/// The surgery cog's place in an operation's top row, just right of the pause button. The step bar keeps between it
/// and the clock.
constexpr Vec2 kBesidePause{-182, kTopRowY};
constexpr Vec2 kStepBarAt{-2, kTopRowY};
constexpr float kStepBarScale = 0.68F;

Button& withTapSound(Button& button) { return button.onClick(wardSound(), &game::SoundController::PlayButtonTapSound); }

// The pause popup and the time-up popup both use this, so both lead home through the one Pause
// script and the scene index set on it.
void addHomeButton(Node& panel, Pause& pause) {
    withTapSound(
        addButton(
            panel,
            {.name = "HomeButton", .icon = "home", .base = "big_blue", .at = kPopupLeftButton, .leavesLevel = true}))
        .onClick(pause, &Pause::Home);
}

Pause& addPause(Node& canvas, int homeIndex) {
    Button& button = withTapSound(addButton(canvas, {.name = "PauseButton", .icon = "pause", .at = kTopLeftButton}));
    auto& pause = canvas.addChild("Pause").add<Pause>();
    button.onClick(pause, &Pause::PauseClicked);

    const Popup popup =
        addPopup(pause.node(), {.name = "PausePopup", .title = "Little break", .picture = "ui/popup/sleeping_teddy"});
    // The root is hidden already. The panel also starts at no size, so showing the root alone
    // brings up the dimmed backdrop, and the panel appears only once it is scaled up.
    popup.panel.setScale(0);
    pause.pausePopupParent = popup.root;
    pause.popup = popup.panel;
    pause.selectionSceneIndex = homeIndex;
    addHomeButton(popup.panel, pause);
    Button& resume =
        addButton(popup.panel, {.name = "ResumeButton", .icon = "play", .base = "big_green", .at = kPopupRightButton});
    pulse(withTapSound(resume).onClick(pause, &Pause::ResumeClick).node());
    return pause;
}

countdown& addClock(Node& canvas, Node& under, Pause& pause) {
    auto& timer = canvas.addChild("Timer").add<countdown>();
    timer.clock = addImage(under, {.art = "ui/hud/clock", .at = {620, kTopRowY}, .name = "Clock"}).node();
    // The text is set from countdown::time at once, so the clock has a reading before the script
    // first changes it. It hangs on the clock's node and moves with it.
    timer.timerText =
        addText(*timer.clock, {.text = countdown::TimeDisplayUpdate(countdown::time), .at = {36, 1}, .size = 42});

    const Popup popup =
        addPopup(timer.node(), {.name = "TimeUpPopup", .title = "Time's up!", .picture = "ui/popup/alarm_clock"});
    timer.PopupParent = popup.root;
    timer.Popupchild = popup.panel;
    addHomeButton(popup.panel, pause);
    Button& video =
        addButton(popup.panel, {.name = "VideoButton", .icon = "video", .base = "big_green", .at = kPopupRightButton});
    pulse(withTapSound(video).onClick(timer, &countdown::rewarded).node());
    addText(video.node(), {.text = "+1:00", .at = {30, -70}, .size = 36, .colour = kWhite, .outline = 5});
    return timer;
}

// Builds what both cogs share. Cog must derive from SettingsCog, whose handlers and fields are
// used here. The slide offsets are left to the caller, because one cog opens downwards and the
// other sideways.
template <class Cog>
Cog& addCog(Node& canvas, const std::string& homeScene, Vec2 at) {
    Node& root = canvas.addChild("Settings", at);
    auto& cog = root.add<Cog>();
    // The other two hide behind the cog until they slide out.
    Button& home = addButton(
        root, {.name = "CogHomeButton", .icon = "home", .base = "small_blue", .scale = 0.92F, .leavesLevel = true});
    Button& music = addButton(root, {.name = "MusicButton", .icon = "music_on", .base = "small_green", .scale = 0.92F});
    Button& setting = addButton(root, {.name = "CogButton", .icon = "cog"});
    setting.dimsWhenOff = false;
    // Without a scene the button is hidden, not skipped, so cog.home below still gets a real node.
    home.node().setShown(!homeScene.empty());

    cog.home = home.onClick(cog, &SettingsCog::HomeButtonClick, homeScene).node();
    cog.music = music.onClick(cog, &SettingsCog::MusicBtnClick).node();
    cog.setting = setting.onClick(cog, &SettingsCog::SettingButtonClick).node();
    cog.musicBtnImage = music.node().descendant("Icon").template get<Image>();
    cog.musicOnSprite = "ui/buttons/music_on";
    cog.musicOffSprite = "ui/buttons/music_off";
    return cog;
}

// Makes a canvas on the fade layer that covers the view, for the caller to add a fade script to.
// With a picture, the image's size is left alone and the caller may change it; without one, the
// cover is a plain cream sheet as large as the widest view.
Node& addCover(Node& root, std::string name, const std::string& picture = {}) {
    Node& canvas = Canvas::create(root, std::move(name), kFadeLayer);
    if (!picture.empty()) {
        // The picture covers the widest view by itself.
        canvas.add<Image>(picture);
        return canvas;
    }
    auto& cover = canvas.add<Image>();
    cover.size = kWidestView;
    cover.colour = kCream;
    return canvas;
}

Image& addBarPictures(Node& bar) {
    addImage(bar, {.art = "ui/hud/bar"});
    Image& fill = addImage(bar, {.art = "ui/hud/bar_fill"});
    fill.setFill(0);
    return fill;
}

} // namespace

// Whether surgeryCogHome is given decides if a cog is made. An empty string still makes one, but
// with its home button hidden.
LevelHud addLevelHud(Node& root, const HudOptions& options) {
    Node& canvas = Canvas::create(root, "Hud", kHudLayer);
    Node& topRow = canvas.addChild("TopRow");
    // Under the popups, which take every touch while they are up.
    if (options.surgeryCogHome) addSurgeryCog(canvas, *options.surgeryCogHome, kBesidePause);
    // The pause must come before the clock, which needs it for the home button of its popup.
    Pause& pause = addPause(canvas, options.homeIndex.value_or(kSelectionIndex));
    countdown* timer = options.clock ? &addClock(canvas, topRow, pause) : nullptr;
    return {canvas, addExitPopup(canvas), timer};
}

LevelHud addOperationHud(Node& root) { return addLevelHud(root, {.clock = true, .surgeryCogHome = "SelectionScene"}); }

// The button is made whatever isMainMenu says; the script gets both the flag and the button's
// node. As with the pause popup, the panel starts at no size under a hidden root.
Exit& addExitPopup(Node& canvas, bool isMainMenu) {
    Button& button =
        addButton(canvas, {.name = "ExitButton", .icon = "door", .base = "small_red", .at = kTopLeftButton});
    auto& exit = canvas.addChild("Exit").add<Exit>();
    exit.isMainMenu = isMainMenu;
    exit.exitButtonGO = withTapSound(button).onClick(exit, &Exit::ExitClicked).node();

    const Popup popup =
        addPopup(exit.node(), {.name = "ExitPopup", .title = "Bye for now?", .picture = "ui/popup/waving_teddy"});
    popup.panel.setScale(0);
    exit.exitPopupParent = popup.root;
    exit.popup = popup.panel;
    addButton(popup.panel,
              {.name = "YesButton", .icon = "door", .base = "big_red", .at = kPopupLeftButton, .leavesLevel = true})
        .onClick(exit, &Exit::YesClick);
    Button& stay =
        addButton(popup.panel, {.name = "NoButton", .icon = "play", .base = "big_green", .at = kPopupRightButton});
    pulse(withTapSound(stay).onClick(exit, &Exit::NoClick).node());
    return exit;
}

game::SettingsButton& addWardCog(Node& canvas, const std::string& homeScene, Vec2 at) {
    auto& cog = addCog<game::SettingsButton>(canvas, homeScene, at);
    // Negative offsets lead down from the cog: music at -116, and home one place further at -232.
    cog.music_offset = -kCogButtonSpacing;
    cog.home_offset = -2 * kCogButtonSpacing;
    return cog;
}

Kelvora::SettingsButton& addSurgeryCog(Node& canvas, const std::string& homeScene, Vec2 at) {
    auto& cog = addCog<Kelvora::SettingsButton>(canvas, homeScene, at);
    // Opens towards the middle: from x = -182 the offsets are 116 and 232, from x = 292 they are
    // -116 and -232. An x of zero opens to the right.
    cog.music_offset = at.x > 0 ? -kCogButtonSpacing : kCogButtonSpacing;
    cog.home_offset = 2 * cog.music_offset;
    return cog;
}

void addCogShortcuts(Node& canvas, SettingsCog& cog, Vec2 homeAt, Vec2 rateAt) {
    addButton(canvas, {.name = "HomeButton", .icon = "home", .at = homeAt, .leavesLevel = true})
        .onClick(cog, &SettingsCog::Mainmenu);
    addButton(canvas, {.name = "RateButton", .icon = "star", .at = rateAt}).onClick(cog, &SettingsCog::RateButtonClick);
}

SwitchNextScene& addSceneSwitcher(Node& root) {
    addCover(root, "Fade").add<game::Fade>();
    return root.addChild("SceneSwitcher").add<SwitchNextScene>();
}

// Its picture stands in for the view while the fade hides a change of view, so that no frame is ever blank: a
// wallpaper of one repeated tile, which holds far fewer pixels than the view, and the badge in its middle.
void addSurgeryFade(Node& root) {
    Node& canvas = addCover(root, "SurgeryFade", "surgery/theatre/fade_tile");
    auto& cover = canvas.get<Image>();
    // addCover leaves a picture's size alone, so it is set here, to have the small tile repeat
    // across the widest view.
    cover.size = kWidestView;
    cover.repeats = true;
    cover.inlay = "surgery/theatre/fade_badge";
    canvas.add<Kelvora::Fade>();
}

Node& addWardBar(Node& parent, Vec2 at, Node& owner) {
    Node& bar = parent.addChild("ProgressBar", at);
    // The script sits on the owner and reaches the bar only through its fill image, so the two
    // nodes need not be related.
    auto& progress = owner.add<game::ProgressBar>();
    progress.progressBarFill = addBarPictures(bar);
    progress.useScale = false;
    return bar;
}

Kelvora::ProgressBar& addSurgeryBar(Node& canvas) {
    Node& bar = canvas.addChild("ProgressBar");
    // Index 0 puts the bar behind everything already on the canvas. Otherwise, added after the
    // popups, it would lie over them.
    bar.setSiblingIndex(0);
    auto& progress = bar.add<Kelvora::ProgressBar>();
    // Both poses share one place and differ in the second value: 0 while the bar is away, 0.68
    // while it is in.
    progress.Bar =
        bar.add<SlidingPanel>(SlidingPanel::Pose{kStepBarAt, 0}, SlidingPanel::Pose{kStepBarAt, kStepBarScale});
    progress.fillBar = addBarPictures(bar);
    return progress;
}

} // namespace scenes
