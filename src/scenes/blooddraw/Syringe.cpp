#include "scenes/blooddraw/Syringe.h"

#include <algorithm>

namespace scenes::blooddraw {
namespace {

/// The plunger, from pushed in to drawn out, and the barrel's middle, below the tip.
constexpr float kPushedIn = 63;
constexpr float kBarrelMiddle = -170;
constexpr float kLeastTouch = 120;
/// How far along the syringe a press still takes the plunger, in canvas units.
constexpr float kPlungerReach = 165;

} // namespace

Node& addSyringe(Node& parent, game::TouchTools& tools, const SyringeLook& look) {
    // The syringe itself keeps a scale of 1, since its bump and its pulse scale it to fixed sizes; its pictures are
    // sized inside it.
    // However small it is drawn, a finger can take it.
    Image& grip = addTouchArea(parent, look.name, look.at, {std::max(130 * look.scale, kLeastTouch), 300 * look.scale});
    grip.touchArea = Rect::around({0, -150 * look.scale}, grip.size.value());
    grip.size.reset();
    Node& syringe = grip.node();
    syringe.angle = look.angle;
    takesDrags(syringe, tools);
    syringe.addChild("injection").add<Collider>(Vec2(70, 70));

    Node& body = syringe.addChild("Body");
    body.setScale(look.scale);
    addImage(body, {.art = "blooddraw/syringe/needle", .name = "Needle"});
    Node& barrel = body.addChild("Barrel", {0, kBarrelMiddle});
    Image& fluid = addImage(barrel, {.art = look.fluid, .at = {0, 72}, .name = "injectionFluid"});
    fluid.node().scale = {1, 0};
    addImage(barrel, {.art = "blooddraw/syringe/barrel"});
    Image& plunger = addImage(barrel, {.art = "blooddraw/syringe/plunger", .at = {0, kPushedIn}, .name = "plunger"});
    plunger.acceptsTouches = true;
    plunger.touchArea =
        Rect::around(kPlungerGrip, Vec2(std::max(140 * look.scale, kLeastTouch), kPlungerReach) / look.scale);
    auto& drags = plunger.node().add<TouchEvents>();
    drags.dragged.add(tools, look.plungerDrag, Ref<Node>(plunger.node()));
    drags.dragged.add(tools, &game::TouchTools::Drag, Ref<Node>(syringe));
    drags.dragBegan.add(tools, &game::TouchTools::BeginDrag, Ref<Node>(syringe));
    drags.dragEnded.add(tools, &game::TouchTools::EndDrag, Ref<Node>(syringe));
    return syringe;
}

} // namespace scenes::blooddraw
