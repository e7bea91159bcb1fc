#include "scenes/ward/Lab.h"

#include "game/ward/ReadyGlow.h"
#include "scenes/pieces/Hints.h"

namespace scenes {
namespace {

/// The syringe rests lying down, needle to the left.
constexpr float kLyingDown = 90;
/// Where the plunger rests: pushed all the way in.
constexpr float kPlungerRest = InjectionTool::kEmptyAt;
/// The blood column starts at the needle's end of the barrel.
constexpr Vec2 kBarrelTop{0, 93};
/// A stroke on the plunger, in the syringe's own units: about a third of the fill.
constexpr float kStroke = 170;

void wirePlunger(InjectionTool& syringe) {
    Node& inHand = *syringe.moveableGO;
    Node& column = addImage(inHand, {.art = "ward/lab/syringe_blood", .at = kBarrelTop, .name = "SyringeBlood"}).node();
    column.scale = {1, 0};
    syringe.blood = column;
    syringe.injectionHandle =
        addImage(inHand, {.art = "ward/lab/plunger", .at = {0, kPlungerRest}, .name = "Plunger"}).node();

    // The whole syringe takes the strokes, so that a small hand need not find the plunger's end.
    Image& area = addTouchArea(inHand, "PlungerArea", {0, -20}, {220, 380});
    area.acceptsTouches = false;
    auto& events = area.node().add<TouchEvents>();
    events.dragged.add(syringe, &InjectionTool::injectionFillingDrag);
    events.pressed.add(syringe, &InjectionTool::pointerDownDrop);
    syringe.injectionHandleDrag = area;
}

} // namespace

void addLabRoom(Node& canvas) { addImage(canvas, {.art = "ward/lab/room"}); }

InjectionTool& addLabSyringe(const Tray& tray, Node& hints, const SyringeLook& look) {
    auto& syringe = addTraySlot<InjectionTool>(tray, {.name = "Syringe",
                                                      .trayArt = "ward/lab/syringe_tray",
                                                      .handArt = "ward/lab/syringe",
                                                      .reach = Rect::around({0, 50}, {120, 240}),
                                                      .armed = true});
    Node& node = syringe.node();
    node.position = look.home;
    node.angle = kLyingDown;
    wirePlunger(syringe);
    syringe.trayPicture = *syringe.stationaryGO->get<ReadyGlow>().picture;
    syringe.trayPictures = {Picture("ward/lab/syringe_tray"), Picture("ward/lab/syringe_tray_full")};
    syringe.hint2 = addStrokeHint(hints, look.drawsAt, look.drawsAt + Vec2(0, kStroke), "PullHint");
    return syringe;
}

} // namespace scenes
