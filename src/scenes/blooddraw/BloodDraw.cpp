#include "scenes/blooddraw/Arm.h"
#include "scenes/blooddraw/BloodDrawScenes.h"

namespace scenes {
namespace {

using namespace blooddraw;

constexpr Vec2 kNeedleAt{55, 5};
constexpr Vec2 kBottleAt{92, -282};
constexpr Vec2 kBagAt{-150, -470};
/// Where the bag waits before it slides in: out of sight on the widest screen.
constexpr Vec2 kBagWaits = kBagAt + Vec2(-560 / kArmStageScale, 0);
/// Left of this, in canvas units, the pulled-out syringe is out of sight.
constexpr float kSyringeGone = -260;

void addSyringeAndBottle(const Room& room, Node& bar, Node& hand) {
    // The two trays are close: each takes touches on its own side.
    constexpr float kApart = 36;
    addTray(bar, room.tools,
            {.name = "SyrengeTray",
             .art = "blooddraw/arm/holder_tray",
             .at = {157, -509},
             .scale = 1.15F,
             .touchShift = -kApart});
    addTray(bar, room.tools,
            {.name = "BloodBottleTray",
             .art = "blooddraw/arm/tube_tray",
             .at = {235, -489},
             .scale = 1.15F,
             .touchShift = kApart});

    // Pulled out, the syringe waits at the left edge of the stage, where it must be out of sight.
    Node& drawn = hand.addChild("SyringeOut");
    drawn.add<ClipRect>(Rect{onStage(room, {kSyringeGone, -kWidestView.y / 2}), onStage(room, kWidestView / 2.F)});
    Image& syringe =
        addTwin(drawn, {"movingSyrenge", "Gameplay_2/syrenge", {157, -509}, Rect::around({0, 0}, {90, 90})});
    syringe.acceptsTouches = true;
    syringe.node().add<TouchEvents>().tapped.add(room.tools, &game::TouchTools::SyrengeMoveOut,
                                                 Ref<Node>(syringe.node()));
    Image& bottle = addTwin(hand, {"movingBloodBottle",
                                   "Gameplay_2/blood_bottle_sprite/blood_bottle_1",
                                   {235, -489},
                                   Rect::around({0, 140}, {90, 90})});
    bottle.acceptsTouches = true;
    // Held by the holder until it is full.
    game::kTrayTags.lock(bottle.node());
    takesDrags(bottle.node(), room.tools);
}

void addTargets(const Room& room) {
    Node& targets = room.stage.addChild("Targets");
    targets.setSiblingIndex(1);
    addDropTarget(targets, "SyrengeColl", kNeedleAt + Vec2(0, 10), {120, 130});
    addDropTarget(targets, "BloodBottleColl", kBottleAt, {120, 130});

    auto& bag = addDropTarget(targets, "Medicine_bag", kBagAt, {260, 300});
    addImage(bag.node(), {.art = "blooddraw/arm/bag", .name = "BagPicture"});
    bag.node().add<PositionTween>(kBagWaits, kBagAt, TweenTiming{.duration = 0.5s, .ease = Ease::OutBack}).disable();
    bag.node().position = kBagWaits;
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
    addArm(room, kElbowAt);
    addTargets(room);
    Node& hand = addInstrumentLayer(room);
    Node& bar = addArmTrays(room, "CottonTray", hand);
    addSyringeAndBottle(room, bar, hand);
    bringHintsToFront(room);
}

} // namespace scenes
