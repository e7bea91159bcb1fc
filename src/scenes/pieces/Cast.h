#pragma once

#include "scenes/pieces/Basics.h"

namespace scenes {

/// What a person looks like. Their pictures are `art` + "_head" and `art` + "_body", drawn around the mouth.
struct Person {
    std::string name;
    std::string art;
    /// "brown", "dark", "blue" or "green".
    std::string eyes = "brown";
    bool lashes = false;
    bool glasses = false;
    float headScale = 1;
    Vec2 bodyScale{1, 1};
    /// The colour behind their portrait.
    Colour colour = kSunny;
};

/// 1 to 5 are the ward's patients, and 6 to 8 those of the blood-draw run.
const Person& patient(int number);

struct Face {
    Node& head;
    /// Hidden nodes: show one for that expression. They are named "Smile", "Pain" and "Talk".
    Image& smile;
    Image& pain;
    Image& talk;
    /// "EyeClose", disabled: enable it to close the eyes.
    Image& lids;
};

struct Figure : Face {
    Node& root;
    Image& body;
};

enum class Blinking { ByItself, ByOthers };

/// A head with its mouth at `at`. It looks worried until told otherwise, and its eyes follow dragged tools.
Face addHead(Node& parent, const Person& person, Vec2 at, Blinking blinking = Blinking::ByItself);
/// The whole person, facing the player, with the mouth at `at`.
Figure addFigure(Node& parent, const Person& person, Vec2 at, Blinking blinking = Blinking::ByItself);
/// The person lying back under a blanket, as on a stretcher, with the mouth at `at`: their picture `art` + `body`
/// ("_resting" in their own clothes, "_resting_gowned" in the theatre's gown) and their head, upright on the pillow.
Face addLyingBack(Node& parent, const Person& person, Vec2 at, std::string_view body = "_resting");
/// A smiling head that fills a circle about `size` across, centred on `at`.
Node& addPortrait(Node& parent, const Person& person, Vec2 at, float size);

/// How far below the mouth a person sits, and their feet are.
float seatDepth(const Person& person);
float feetDepth(const Person& person);

/// The examination chair with its cushion at `seat`, standing on the floor of the ward's rooms.
Node& addChair(Node& parent, Vec2 seat, float width = 1);

} // namespace scenes
