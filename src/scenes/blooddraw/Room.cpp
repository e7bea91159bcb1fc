/*
 * Builds what the scenes of the blood-draw run share. addRoom lays out the canvas, its stage, the
 * controller and the HUD, and calls addRunBasics for the sounds, the preloads and the cover whose
 * fade ends in the controller's LoadScene. A scene then fills the returned stage with trays,
 * twins, drop targets and tap rings, and calls bringHintsToFront last. Sizes meant in canvas units
 * are converted through canvasScaleOf when a piece is made, so its parents must already have their
 * final scale.
 */
#include "scenes/blooddraw/Room.h"

#include "game/shell/state/StaticVariables.h"

#include "scenes/pieces/Buttons.h"
#include "scenes/pieces/Effects.h"
#include "scenes/pieces/Hints.h"
#include "scenes/pieces/Hud.h"

namespace scenes::blooddraw {
namespace {

constexpr Colour kLocked{0.78F, 0.78F, 0.86F, 0.7F};
constexpr Seconds kFadeTime = 1s;
constexpr Seconds kSweepTime = 1.4s;
// In canvas units: addTray converts it to the tray's own units.
constexpr Vec2 kTrayTouch{130, 130};

/// The run's effects, in the order of their numbers.
void addEffects(Node& root) {
    Node& node = root.addChild("SoundEffects");
    node.add<AudioSource>();
    auto& effects = node.add<game::SoundEffectPlay>();
    effects.buttonSound = "ui/tap";
    effects.oxygen_mask = "blooddraw/oxygen";
    effects.temperature = "blooddraw/temperature";
    effects.Heart_Beat = "blooddraw/heartbeat";
    effects.Belt_place = "blooddraw/belt";
    effects.Rub_Sound = "blooddraw/rub";
    effects.Pain = "blooddraw/ouch";
    effects.Blood_fill = "blooddraw/fill";
    effects.injection_bottle = "blooddraw/bottle";
    effects.blood_pressure = "blooddraw/pressure";
    effects.congrates_Effect = "blooddraw/congrats";
}

void addHandHint(Node& stage, const RoomLook& look) {
    Node& hint = stage.addChild("HandHint", look.hintFrom);
    hint.add<PositionTween>(look.hintFrom, look.hintTo,
                            TweenTiming{.duration = kSweepTime, .ease = Ease::InOutQuad, .loop = Loop::Repeat});
    // However small the stage is drawn, the hand is as large as everywhere else.
    Node& picture = addHand(hint, look.fingertip, "HandPicture").node();
    // The hand inherits the stage's scale, so dividing by it cancels it: on a stage drawn at 0.5
    // the picture is doubled and ends at its usual size. The stage's scale must not be 0.
    picture.scale /= look.stageScale;
    hint.add<game::HintLanding>().sweeps = look.sweeps;
}

/// Where each set of the patients' frames lies, by patient.
std::string framesOf(PatientFrames frames) {
    // Read at each call, so the patient must be chosen before a scene is built; a later change
    // would ask for frames that were not preloaded.
    const int patient = game::StaticVariables::CharacterSelect;
    switch (frames) {
    case PatientFrames::Arm: return fmt::format("Gameplay_2/char_{}_hand/", patient);
    case PatientFrames::Cheer: return fmt::format("Final Screen/Char_{}/", patient);
    case PatientFrames::None: break;
    }
    return {};
}

} // namespace

std::string patientFrame(PatientFrames frames, int number) {
    // Only the cheering frames have a word before their number: for patient 6, frame 3 is "Final
    // Screen/Char_6/sprite_3", but "Gameplay_2/char_6_hand/3" for the arm.
    const char* prefix = frames == PatientFrames::Cheer ? "sprite_" : "";
    return fmt::format("{}{}{}", framesOf(frames), prefix, number);
}

AlphaTween& addRunBasics(Node& root, PatientFrames frames) {
    addEffects(root);
    root.addChild("BackgroundMusic").add<AudioSource>("music/blooddraw", true);
    Node& cover = Canvas::create(root, "Fade", kFadeLayer);
    auto& picture = cover.add<Image>();
    picture.size = kWidestView;
    picture.colour = kCream;
    // While the cover accepts touches, it takes them before the HUD and the stage, whose layers
    // lie under it.
    picture.acceptsTouches = true;
    auto& fade = cover.add<AlphaTween>(1.F, 0.F, TweenTiming{.duration = kFadeTime});
    // Building the scene must not start the fade; whoever holds the returned tween enables it.
    fade.disable();
    // The run's pictures that the scripts ask for by name: the small ones in every scene, and of the patients' frames
    // only the chosen one's, in the scene that shows them.
    for (const char* prefix : {"Gameplay_1/", "Gameplay_2/syrenge", "Gameplay_2/blood_bottle_sprite/", "UI/"})
        world().scenes.preload(prefix);
    if (frames != PatientFrames::None) world().scenes.preload(framesOf(frames));
    return fade;
}

Room addRoom(Node& root, const RoomLook& look) {
    Node& canvas = Canvas::create(root);
    addImage(canvas, {.art = look.background});
    Node& stage = canvas.addChild("Stage", look.stageAt);
    stage.setScale(look.stageScale);

    auto& tools = root.addChild("ControllerObject").add<game::TouchTools>();
    tools.FadeObj = addRunBasics(root, look.frames);
    // The scene change hangs on the end of the fade, so the controller only has to start FadeObj.
    tools.FadeObj->onFinished.add(tools, &game::TouchTools::LoadScene);

    Node& hud = Canvas::create(root, "Hud", kHudLayer);
    addExitPopup(hud);
    addMenu(hud, tools);
    addHandHint(stage, look);
    addIdleEffect(stage, "StarParticles", {0, 0}, starBurst());
    // The room holds references into the tree under root, so it must not outlive those nodes.
    return {tools, stage, hud};
}

// Undoes the stage's placement: with the stage at {0, -100} and a scale of 0.5, the canvas point
// {50, 0} becomes {100, 200}. One scale serves both axes because addRoom scales the stage evenly.
Vec2 onStage(const Room& room, Vec2 canvasPoint) { return (canvasPoint - room.stage.position) / room.stage.scale.x; }

// The first column of the world matrix is the node's x unit in world units, with every parent's
// scale in it. If that is 0.005 and a canvas unit is 0.01, the result is 0.5.
float canvasScaleOf(const Node& node) { return length(Vec2(node.toWorld()[0])) / world().view.worldPerUnit(); }

void bringHintsToFront(const Room& room) {
    room.stage.descendant("HandHint").bringToFront();
    room.stage.descendant("StarParticles").bringToFront();
}

// HomeButton belongs to each scene's own menu class, so the addMenu template binds it through
// bindHome, and the rest stays out of the template.
void addMenuButtons(Node& hud, game::BloodDrawMenu& menu, const std::function<void(Button&)>& bindHome) {
    Node& settings = hud.addChild("Settings", kTopRightButton);
    Button& home =
        addButton(settings, {.name = "HomeButton", .icon = "home", .base = "small_blue", .leavesLevel = true});
    bindHome(home);
    Button& sound = addButton(settings, {.name = "SoundButton", .icon = "UI/sound_on", .base = "small_green"});
    sound.onClick(menu, &game::BloodDrawMenu::musicButton, Ref<Node>(sound.node()));
    Button& cog = addButton(settings, {.name = "SettingButton", .icon = "cog"});
    cog.dimsWhenOff = false;
    cog.onClick(menu, &game::BloodDrawMenu::settingBtnClick);
}

void takesDrags(Node& node, game::TouchTools& tools) {
    auto& events = node.add<TouchEvents>();
    // Each event carries the node itself, so that one controller can tell which of its many nodes
    // is dragged.
    const Ref<Node> self(node);
    events.dragBegan.add(tools, &game::TouchTools::BeginDrag, self);
    events.dragged.add(tools, &game::TouchTools::Drag, self);
    events.dragEnded.add(tools, &game::TouchTools::EndDrag, self);
}

Image& addTray(Node& parent, game::TouchTools& tools, const TrayLook& look) {
    Image& tray =
        addImage(parent, {.art = look.art, .at = look.at, .name = look.name, .scale = look.scale, .angle = look.angle});
    tray.acceptsTouches = true;
    const float canvasScale = canvasScaleOf(tray.node());
    // Touch areas are in the tray's own units, which its scale and the stage's shrink. At a canvas
    // scale of 0.5 the area becomes 260 units wide, still 130 on the canvas, and a shift of 20
    // becomes 40.
    tray.touchArea = Rect::around(Vec2(look.touchShift, 0) / canvasScale, kTrayTouch / canvasScale);
    // A locked tray still takes touches and reports its drags; the tag tells the controller that
    // it is locked, and the tint tells the player.
    if (look.locked) {
        game::kTrayTags.lock(tray.node());
        tray.colour = kLocked;
    }
    takesDrags(tray.node(), tools);
    return tray;
}

Image& addTwin(Node& parent, const TwinLook& look) {
    Image& twin =
        addImage(parent, {.art = look.art, .at = look.at, .name = look.name, .scale = look.scale, .angle = look.angle});
    // Turns off the picture alone: the node and its collider stay. The collider's box is in the
    // twin's units, so look.scale resizes it too.
    twin.disable();
    twin.node().add<Collider>(look.reach.size(), look.reach.centre());
    return twin;
}

game::CollisionCheck& addDropTarget(Node& parent, std::string name, Vec2 at, Vec2 size) {
    Node& target = parent.addChild(std::move(name), at);
    target.add<Collider>(size);
    return target.add<game::CollisionCheck>();
}

Image& addTapHere(Node& parent, Vec2 at) {
    // As large as everywhere else on a stage drawn small; its pulse sets the node's scale.
    constexpr Vec2 kRingSize{112, 112};
    Image& ring = addImage(parent, {.art = "ui/hud/ring", .at = at, .name = "TapHere"});
    // Measured on the parent, since the ring's own scale belongs to the pulse: at a canvas scale
    // of 0.5 the ring is 224 units wide.
    ring.size = kRingSize / canvasScaleOf(parent);
    ring.disable();
    return ring;
}

} // namespace scenes::blooddraw
