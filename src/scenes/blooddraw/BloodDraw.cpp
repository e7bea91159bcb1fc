#include "scenes/blooddraw/Arm.h"
#include "scenes/blooddraw/BloodDrawScenes.h"

namespace scenes {
namespace {

using namespace blooddraw;

constexpr Vec2 kNeedleAt{55, 5};
constexpr Vec2 kBottleAt{92, -282};
constexpr Vec2 kBagAt{-150, -470};

void addSyringeAndBottle(const Room& room, Node& bar, Node& hand) {
    addTray(bar, room.tools, {"SyrengeTray", "blooddraw/arm/holder_tray", {157, -509}, 0.85F});
    addTray(bar, room.tools, {"BloodBottleTray", "blooddraw/arm/tube_tray", {235, -489}, 0.85F});

    Image& syringe =
        addTwin(hand, {"movingSyrenge", "Gameplay_2/syrenge", {157, -509}, Rect::around({0, 0}, {90, 90})});
    syringe.acceptsTouches = true;
    syringe.node().add<TouchEvents>().tapped.add(room.tools, &game::TouchTools::SyrengeMoveOut,
                                                 Ref<Node>(syringe.node()));
    Image& bottle = addTwin(hand, {"movingBloodBottle",
                                   "Gameplay_2/blood_bottle_sprite/blood_bottle_1",
                                   {235, -489},
                                   Rect::around({0, 140}, {90, 90})});
    bottle.acceptsTouches = true;
    // Held by the holder until it is full.
    bottle.node().tag = game::kNotMove;
    takesDrags(bottle.node(), room.tools);
}

void addTargets(const Room& room) {
    Node& targets = room.stage.addChild("Targets");
    targets.setSiblingIndex(1);
    addDropTarget(targets, "SyrengeColl", kNeedleAt + Vec2(0, 10), {120, 130});
    addDropTarget(targets, "BloodBottleColl", kBottleAt, {120, 130});

    auto& bag = addDropTarget(targets, "Medicine_bag", kBagAt, {260, 300});
    addImage(bag.node(), {.art = "blooddraw/arm/bag", .name = "BagPicture"});
    bag.node()
        .add<PositionTween>(kBagAt + Vec2(-560, 0), kBagAt, TweenTiming{.duration = 0.5s, .ease = Ease::OutBack})
        .disable();
    bag.node().position = kBagAt + Vec2(-560, 0);
}

} // namespace

void buildBloodDraw(Node& root) {
    // The tube hangs above the finger, its cap first; the holder's barrel is below its top.
    const Room room = addRoom(
        root, armRoom("CottonTray", {
                                        {{102, 121}, {"SyrengeTray"}, {"SyrengeColl"}},
                                        {{183, -171}, {"BloodBottleTray"}, {"BloodBottleColl", {0, -140}}},
                                        {{-73, -281}, {"movingBloodBottle", {0, 90}}, {"Medicine_bag", {0, -70}}},
                                        {{119, 0}, {"movingSyrenge", {30, -90}}, {"movingSyrenge", {30, -160}}},
                                    }));
    addArm(room);
    addTargets(room);
    Node& hand = room.stage.addChild("Hand");
    // The syringe leaves to the side; on a wide screen it must still go out of sight.
    hand.add<ClipRect>(Rect::around({0, 0}, {kCanvasSize.x, kWidestView.y}));
    Node& bar = addArmTrays(room, "CottonTray", hand);
    addSyringeAndBottle(room, bar, hand);
    bringHintsToFront(room);
}

} // namespace scenes
