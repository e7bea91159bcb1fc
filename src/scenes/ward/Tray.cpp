/*
 * Gives a tool two looks, one lying in the tray and a hidden one for the hand, and hands it both,
 * with the parents it moves between, before its drag events are bound.
 */
#include "scenes/ward/Tray.h"

#include "game/ward/ReadyGlow.h"
#include "scenes/pieces/Motion.h"

namespace scenes {

void fitOutTool(const Tray& tray, WardTool& tool, const ToolLook& look) {
    Node& node = tool.node();
    auto& touch = node.add<Image>();
    touch.touchArea = Rect::around({0, 0}, {190, 180});
    // Touches land on this transparent image, so the area to grab stays 190 by 180 whatever the
    // art.
    touch.colour.a = 0;
    touch.acceptsTouches = look.armed;
    node.add<Collider>(look.reach.size(), look.reach.centre()).disable();

    tool.toolRaycast = touch;
    tool.stationaryParent = tray.node;
    tool.moveableParent = tray.handLayer;
    // addTraySlot has placed the node by now, so x = 110 makes restingPlace {110, -528}.
    tool.stationartyPos = node.position;
    tool.stationaryGO = node.addChild("InTray");
    tool.moveableGO = addImage(node, {.art = look.handArt, .name = "InHand", .shown = false}).node();
    if (look.pulses) {
        tool._tweenScaleOfTool = pulse(node);
        tool._tweenScaleOfTool->setEnabled(look.armed);
    }

    auto& ready = tool.stationaryGO->add<ReadyGlow>();
    ready.touch = touch;
    ready.glow = addImage(*tool.stationaryGO, {.art = "ui/hud/glow"});
    ready.picture = addImage(*tool.stationaryGO, {.art = look.trayArt});

    auto& events = node.add<TouchEvents>();
    events.dragBegan.add(tool, &WardTool::ObjectBeginDrag);
    events.dragged.add(tool, &WardTool::ObjectDrag);
    events.dragEnded.add(tool, &WardTool::ObjectEndDrag);
}

} // namespace scenes
