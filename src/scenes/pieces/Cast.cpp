/*
 * Holds the looks of the patients and builds their heads, bodies and portraits, and the chair they
 * sit on. Everything is placed from the mouth, which is the origin of the head and body pictures,
 * so the two meet at one point whatever their scales. addHead makes the face for the figure, the
 * lying patient and the portrait alike, and returns references to the pictures that change its
 * expression.
 */
#include "scenes/pieces/Cast.h"

#include "game/shell/eyes/Expression.h"
#include "game/shell/eyes/LookAtMouse.h"
#include "game/ward/FaceAnimations.h"

#include <array>

namespace scenes {
namespace {

// One eye's place from the mouth; the other is its mirror image, at {-58, 85}.
constexpr Vec2 kEyeAt{58, 85};
/// How far a pupil can move and stay inside the eye, in the head's units.
constexpr float kPupilReach = 9;
constexpr float kFloorY = -392;

Image& addFeature(Node& head, const std::string& picture, std::string name, bool shown = true) {
    return addImage(head, {.art = "people/faces/" + picture, .name = std::move(name), .shown = shown});
}

Node& addEyes(Node& head, const Person& person) {
    Node& eyes = addFeature(head, person.lashes ? "eyes_lashes" : "eyes", "Eyes").node();
    // The pupil's limit is set in world units, measured here once. The head must therefore already
    // hang at its final scale: at 0.008 world units to the head's unit, the limit is 0.072.
    const float worldPerUnit = length(Vec2(head.toWorld()[0]));
    for (const float side : {-1.F, 1.F}) {
        Node& pupil = addFeature(eyes, "pupil_" + person.eyes, "Pupil").node();
        pupil.position = kEyeAt * Vec2(side, 1);
        pupil.add<Kelvora::LookAtMouse>().maxDistance = kPupilReach * worldPerUnit;
    }
    return eyes;
}

} // namespace

const Person& patient(int number) {
    static const std::array<Person, 8> kCast{{
        {.name = "Theo",
         .art = "people/cast/theo",
         .eyes = "blue",
         .headScale = 0.82F,
         .bodyScale = {0.7, 0.7},
         .colour = rgb(0xffb3c7)},
        {.name = "Walter",
         .art = "people/cast/walter",
         .eyes = "dark",
         .glasses = true,
         .headScale = 0.95F,
         .bodyScale = {1.14, 1.18},
         .colour = rgb(0xffd166)},
        {.name = "Mei",
         .art = "people/cast/mei",
         .eyes = "dark",
         .lashes = true,
         .headScale = 0.92F,
         .bodyScale = {0.9, 1.05},
         .colour = rgb(0x8fdcd0)},
        {.name = "Leo", .art = "people/cast/leo", .colour = rgb(0x8ccbfa)},
        {.name = "Sam",
         .art = "people/cast/sam",
         .eyes = "green",
         .headScale = 0.96F,
         .bodyScale = {0.93, 0.95},
         .colour = rgb(0xbfb3fa)},
        {.name = "Amara", .art = "people/cast/amara", .eyes = "dark", .lashes = true, .colour = rgb(0xa8e69b)},
        {.name = "Ravi", .art = "people/cast/ravi", .colour = rgb(0xffd166)},
        {.name = "Rose",
         .art = "people/cast/rose",
         .eyes = "blue",
         .lashes = true,
         .glasses = true,
         .headScale = 0.95F,
         .colour = rgb(0xffb3c7)},
    }};
    // Numbers start at 1 and the array at 0. Any number outside 1 to 8 throws std::out_of_range, 0
    // included, since -1 turns into a huge index. The cast is built once and lives on, so the
    // reference stays valid.
    return kCast.at(number - 1);
}

Face addHead(Node& parent, const Person& person, Vec2 at, Blinking blinking) {
    Node& head =
        addImage(parent, {.art = person.art + "_head", .at = at, .name = "Head", .scale = person.headScale}).node();
    auto& face = head.add<Expression>();
    face.eyes = addEyes(head, person);
    face.lids = addFeature(head, "lids", "EyeClose");
    face.worry = addFeature(head, "worry", "Worry");
    face.smile = addFeature(head, "smile", "Smile", false);
    face.pain = addFeature(head, "pain", "Pain", false);
    face.talk = addFeature(head, "talk", "Talk", false);
    // Added last, to lie over the eyes and the lids.
    if (person.glasses) addFeature(head, "glasses", "Glasses");

    // Disables the picture and not the node, because the blinking component sits on that same
    // node. With Blinking::ByOthers the eyes stay open until other code enables the lids.
    face.lids->disable();
    if (blinking == Blinking::ByItself) {
        auto& blink = face.lids->node().add<EyeBlinkCanvas>();
        blink.BlinkWithTwo = true;
        blink.eyeBlinkSprite1 = "people/faces/lids_half";
        blink.eyeBlinkSprite2 = "people/faces/lids";
    }
    // Must follow the order of Face's fields: the last four are all images, so a swapped pair
    // would still compile.
    return {head, *face.smile, *face.pain, *face.talk, *face.lids};
}

Figure addFigure(Node& parent, const Person& person, Vec2 at, Blinking blinking) {
    Node& root = parent.addChild(person.name, at);
    // The body comes before the head, so that the head lies over it. Its scale is set on its own
    // node, which leaves the head at headScale alone.
    Image& body = addImage(root, {.art = person.art + "_body", .name = "Body"});
    body.node().scale = person.bodyScale;
    return {addHead(root, person, {0, 0}, blinking), root, body};
}

Face addLyingBack(Node& parent, const Person& person, Vec2 at, std::string_view body) {
    // Body and head go straight under the parent, with no node of their own around them, and
    // bodyScale is not applied here.
    addImage(parent, {.art = person.art + std::string(body), .at = at, .name = "Body"});
    return addHead(parent, person, at);
}

Node& addPortrait(Node& parent, const Person& person, Vec2 at, float size) {
    // A head with its hair is about this large, and its middle is this far above the mouth.
    constexpr float kHeadSize = 390;
    constexpr float kHeadMiddle = 120;
    Node& portrait = parent.addChild("Portrait", at);
    // Dividing by headScale cancels the scale that addHead applies. For size 195 and a headScale
    // of 0.82 the portrait is scaled by about 0.61, the head ends at 0.5, and 390 becomes 195.
    // This is set before the head is added because the pupils' limit is measured then.
    portrait.setScale(size / kHeadSize / person.headScale);
    addHead(portrait, person, {0, -kHeadMiddle * person.headScale}, Blinking::ByOthers).smile.node().show();
    return portrait;
}

// Follows the body's height: 285 becomes 199.5 for a bodyScale.y of 0.7. Subtract it from the
// mouth's y to get the seat's.
float seatDepth(const Person& person) { return 285 * person.bodyScale.y; }

float feetDepth(const Person& person) { return 496 * person.bodyScale.y; }

Node& addChair(Node& parent, Vec2 seat, float width) {
    Node& chair = parent.addChild("Chair");
    // The foot stays at floor height and follows the seat only sideways. It comes first, so that
    // the seat covers its top.
    addImage(chair, {.art = "rooms/ward/chair_foot", .at = {seat.x, kFloorY}});
    addImage(chair, {.art = "rooms/ward/chair_seat", .at = seat, .scale = width});
    return chair;
}

} // namespace scenes
