#pragma once

#include "game/blooddraw/CollisionCheck.h"
#include "game/blooddraw/HintLanding.h"
#include "game/blooddraw/TouchTools.h"
#include "scenes/pieces/Basics.h"

/// What every scene of the blood-draw run holds. The scripts' numbers are in the units of the stage.
namespace scenes::blooddraw {

/// Which of the chosen patient's frames a scene's scripts show: each set is a few screens' worth of pictures, so a
/// scene holds only its own.
enum class PatientFrames { None, Arm, Cheer };

/// The chosen patient's frame of that set.
std::string patientFrame(PatientFrames frames, int number);

struct RoomLook {
    std::string background;
    PatientFrames frames = PatientFrames::None;
    /// Where the stage lies on the canvas, and how large it is drawn there.
    Vec2 stageAt{0, 0};
    float stageScale = 1;
    /// Where the pointing hand's fingertip is, from the points that the scripts send it between.
    Vec2 fingertip{0, 0};
    /// The hand's first sweep.
    Vec2 hintFrom{0, 0};
    Vec2 hintTo{0, 0};
    /// What the hand's later sweeps point at.
    std::vector<game::HintLanding::Sweep> sweeps;
};

struct Room {
    game::TouchTools& tools;
    Node& stage;
    /// Over the stage: the popups of the scene.
    Node& hud;
};

Room addRoom(Node& root, const RoomLook& look);
/// A point of the canvas, in the stage's units.
Vec2 onStage(const Room& room, Vec2 canvasPoint);
/// How many canvas units one of the node's own units is.
float canvasScaleOf(const Node& node);
/// Once the stage is full: the pointing hand and the sparkles go over everything on it.
void bringHintsToFront(const Room& room);

/// The effect player, the tune and the cover, for the final screen as for the others, and the pictures that the scripts
/// ask for by name. Returns the cover's fade.
AlphaTween& addRunBasics(Node& root, PatientFrames frames);

/// The cog with the home and music buttons under it, top right.
template <class Menu>
void addMenu(Node& hud, Menu& menu);
void addMenuButtons(Node& hud, game::BloodDrawMenu& menu, const std::function<void(Button&)>& bindHome);

template <class Menu>
void addMenu(Node& hud, Menu& menu) {
    addMenuButtons(hud, menu, [&menu](Button& home) { home.onClick(menu, &Menu::HomeButton); });
}

struct TrayLook {
    std::string name;
    std::string art;
    Vec2 at;
    float scale = 1;
    float angle = 0;
    bool locked = true;
    /// Moves where it takes touches away from a tray close beside it, in canvas units.
    float touchShift = 0;
};

/// A tray that the controller moves things out of: its picture takes touches and hands its drags on.
Image& addTray(Node& parent, game::TouchTools& tools, const TrayLook& look);

struct TwinLook {
    std::string name;
    std::string art;
    Vec2 at;
    /// Its trigger box.
    Rect reach = Rect::around({0, 0}, {100, 100});
    float angle = 0;
    float scale = 1;
};

/// The picture that follows the finger out of a tray, hidden until then.
Image& addTwin(Node& parent, const TwinLook& look);

/// Hands its drags to the controller, as a tray does.
void takesDrags(Node& node, game::TouchTools& tools);
/// A drop target.
game::CollisionCheck& addDropTarget(Node& parent, std::string name, Vec2 at, Vec2 size);

/// A ring that pulses where to tap; hidden until a step shows it.
Image& addTapHere(Node& parent, Vec2 at);

} // namespace scenes::blooddraw
