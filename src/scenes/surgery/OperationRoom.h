#pragma once

#include "game/surgery/frame/DragHint.h"
#include "game/surgery/frame/Dropper.h"
#include "game/surgery/frame/Forceps.h"
#include "game/surgery/frame/MoveTool.h"
#include "game/surgery/frame/OperationEnd.h"
#include "game/surgery/frame/PatientIntro.h"
#include "game/surgery/frame/SwitchScene.h"
#include "game/surgery/frame/TargetMark.h"
#include "game/surgery/frame/ToolsManager.h"
#include "game/surgery/frame/WaitingHint.h"
#include "scenes/pieces/Cast.h"

#include <array>

/// What every sprite operation is built from. Positions are in world units, y up, with the screen's middle at 0.
namespace scenes {

/// Sprites draw in these bands, back to front.
inline constexpr int kRoomOrder = 0;
inline constexpr int kPatientOrder = 10;
inline constexpr int kToolOrder = 40;
inline constexpr int kTrayOrder = 50;
inline constexpr int kCurtainOrder = 70;
inline constexpr int kHintOrder = 80;

/// The tray's bar along the bottom of the screen, and where a tool rests on it.
inline constexpr Vec2 kTrayBarAt{0, -4.1F};
inline constexpr Vec2 kRestingSpot{0, 0.05F};

struct OperationLook {
    Kelvora::HubPatient patient;
    std::string playedFlag;
};

struct OperationRoom {
    Node& root;
    Kelvora::ToolsManager& tray;
    Kelvora::SwitchScene& views;
    /// The views. The character view is shown, the close-ups hidden.
    Node& character;
    Node& zoom;
    Node& zoom2;
    /// A canvas over all the sprites and under the hud: for hints.
    Node& hints;
};

/// The room, its views, the tray, the fades, the step bar and the well-done panel.
OperationRoom addOperationRoom(Node& root, const OperationLook& look);

struct SpriteToolLook {
    std::string name;
    /// Its pictures in the tray and in the hand.
    std::string trayArt;
    /// Without one, the moving picture is a plain node for the scene to fill.
    std::string handArt;
    /// Its press box in the tray, and its hit box in the hand, in world units around the moving picture's pivot.
    Vec2 pressSize{1.1F, 1.1F};
    Vec2 hitSize{0.5F, 0.5F};
    Vec2 hitAt{0, 0};
    float handScale = 1;
    float endAngle = 0;
    float beginAngle = 0;
};

/// A tool on the tray, hidden until the tray brings it, with its two pictures and its press box. Its moving picture
/// is its first child, and carries the hit box. Its step scripts go on the returned node.
Node& addSpriteTool(OperationRoom& room, const SpriteToolLook& look);
/// The same, with the shared drag tool.
template <class Drag = Kelvora::MoveTool>
Drag& addDraggedTool(OperationRoom& room, const SpriteToolLook& look) {
    Node& tool = addSpriteTool(room, look);
    auto& drag = tool.add<Drag>();
    drag.returnPosition = kRestingSpot;
    drag.begin_rot = look.beginAngle;
    drag.end_rot = look.endAngle;
    if constexpr (std::is_same_v<Drag, Kelvora::MoveTool>)
        drag.movingCollider.emplace_back(tool.part(kInHand).get<Collider>());
    return drag;
}

/// The pictures of one operation's sheet.
struct Sheet {
    std::string folder;

    std::string operator()(const std::string& picture) const { return folder + picture; }
    /// A sprite of the sheet, named after its picture unless given a name.
    Sprite& add(Node& parent, const std::string& picture, Vec2 at, int order, const std::string& name = {}) const;
};

/// What the sprite operations share: the room, the tray, and the instruments that more than one of them uses.
inline const Sheet kTheatreArt{"surgery/theatre/"};

/// The dropper in the tray, whose squeezable part carries the operation's press script `Click`, with its squeezed
/// picture and its drop: the shared pictures, or an operation's own `dropper`, `dropper_pressed`, `dropper_tray` and
/// `drop`, drawn to the same hang and tip.
template <class Click>
Click& addDropperTool(OperationRoom& room, const Sheet& art = kTheatreArt) {
    Node& tool = addSpriteTool(room, {.name = "Dropper",
                                      .trayArt = art("dropper_tray"),
                                      .handArt = art("dropper"),
                                      .hitSize = {0.8F, 2},
                                      .hitAt = {-0.25F, -0.6F}});
    tool.add<Kelvora::Dropper>().returnPosition = kRestingSpot;
    Node& squeezer = tool.part(kInHand);
    squeezer.show();
    squeezer.get<Sprite>().disable();
    auto& drops = squeezer.add<Click>();
    drops.dropper_pressed = art.add(squeezer, "dropper_pressed", {0, 0}, kToolOrder + 20).node();
    drops.dropper_pressed->hide();
    drops.dropPos = {-0.5F, -1.25F};
    Node& drop = art.add(squeezer, "drop", drops.dropPos, kToolOrder + 19).node();
    drop.setScale(0);
    drops.drop = drop;
    return drops;
}

/// The forceps' pictures in the tray and in the hand, and its two halves' names, scale, hit box and drawing order.
struct ForcepsLook {
    std::string trayArt;
    std::string halfArt;
    std::array<std::string, 2> halves{"forcep_right", "forcep_left"};
    float scale = 0.85F;
    Vec2 hitSize;
    Vec2 hitAt;
    std::array<int, 2> orders{kToolOrder + 20, kToolOrder + 20};
};

/// The clamp that holds the stomach's cut open, and the blood count's.
ForcepsLook clampLook();

/// The forceps in the tray, with its two halves hidden and still without their grips.
Kelvora::Forceps& addBareForceps(OperationRoom& room, const ForcepsLook& look);

/// A target among the sprites: an invisible box that a tool's hit box must meet.
Collider& addSpriteTarget(Node& parent, std::string name, Vec2 at, Vec2 size = {0.9F, 0.9F});

/// Makes the hidden `mark` a mark on `target`, for a tool to show while it is in the hand: its picture (its first
/// child) stays away while the target's box is off, so that a tool with several targets marks only those to come.
Node& addTargetMark(Node& mark, Collider& target);
/// A turning ring riding on `target`, as such a mark.
Node& addTargetRing(Collider& target);
/// The hand that shows the way from the tray to `target` while `tool` waits to be taken, and the mark on `target`
/// that the tool shows while it is in the hand: among its hints, or as the forceps' hint of the first or, `after`
/// it, the second half.
void addToolHint(OperationRoom& room, Node& tool, Collider& target, Collider* after = nullptr);
/// The forceps, whose halves go to `first` and then `second` and carry the operation's grip script `Grip`, each set
/// up by `wire`.
template <class Grip, class Wire>
Kelvora::Forceps& addForcepsTool(OperationRoom& room, const ForcepsLook& look, Collider& first, Collider& second,
                                 Wire wire) {
    Kelvora::Forceps& forceps = addBareForceps(room, look);
    wire(forceps.forcep_right->add<Grip>());
    wire(forceps.forcep_left->add<Grip>());
    addToolHint(room, forceps.node(), first);
    addToolHint(room, forceps.node(), second, &first);
    return forceps;
}
/// Shows `hint` while `tool` is out for its turn and `due` holds: as a rule, its target is still on.
Kelvora::WaitingHint& addTurnHint(OperationRoom& room, Node& tool, Node& hint, std::function<bool()> due,
                                  bool whileLocked = false);
/// A tapping hand at `at` in world units, hidden, for a script to show.
Node& addSpriteTapHint(OperationRoom& room, Vec2 at, std::string name);
/// A hint that rides on a sprite at `at`, in world units, made in canvas units by `make`: hidden, for a script to
/// show. It moves, fades and goes with the sprite.
using RidingHintMaker = std::function<Node&(Node& canvas, std::string name)>;
Node& addRidingHint(Node& picture, Vec2 at, const std::string& name, const RidingHintMaker& make);
/// A tapping hand that rides on a tool's picture.
Node& addRidingTapHint(Node& picture, Vec2 at, const std::string& name);
/// A hand among the sprites that presses at `at` and slides `reach` world units to the left, over a circle that grows
/// and fades under it: hidden, for a script to show. `turn` turns the slide, in degrees: 90 runs it down. It goes with
/// its parent, and a mirrored parent mirrors the slide.
Kelvora::DragHint& addSpriteDragHint(Node& parent, Vec2 at, float reach, float turn, std::string name);

/// What the patient rests against: the bed's pillow, or a chair for a patient who sits up for the operation, or whose
/// face is seen so close that a bed would fill the screen and hide the room.
enum class Seat { Pillow, Chair };

/// A patient's head and shoulders on the pillow, facing the player, with the mouth at `at`. In the gown, the
/// eyelids blink by the operation's script.
struct SeatedPatient {
    Node& root;
    Face face;
};
SeatedPatient addGownedPatient(Node& parent, int cast, const std::string& gown, Vec2 at, float scale,
                               Seat seat = Seat::Pillow);
/// The same patient in day clothes, as the operation finds them.
SeatedPatient addDressedPatient(Node& parent, int cast, Vec2 at, float scale, Seat seat = Seat::Pillow);

/// The opening tap: the dressed patient changes into the gown behind a puff of clouds, and the tray comes. With
/// `thenCloseUp`, the view first closes in on the first close-up, and the tray comes once it is there.
void addChangeIntoGown(OperationRoom& room, const SeatedPatient& dressed, const SeatedPatient& gowned, Vec2 tapAt,
                       bool thenCloseUp = false);

/// Once the gown is on, the puffs that hid the change have melted away for good: they give their picture back.
void letPuffsGoOnceChanged(Kelvora::CharacterGetNaked& change);

/// Plays when shown, among the sprites.
Particles& addSpriteEffect(Node& parent, std::string name, ParticleStyle style);

} // namespace scenes
