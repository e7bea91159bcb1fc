/*
 * Assembles buttons from a clear touch area, a Button, and a face that holds the base picture with
 * the icon on it. The next and back buttons are presets of addButton.
 */
#include "scenes/pieces/Buttons.h"

#include "scenes/pieces/Hud.h"
#include "scenes/pieces/Motion.h"

namespace scenes {

Button& addButton(Node& parent, const ButtonLook& look) {
    const bool big = look.base.starts_with("big");
    const bool ownIcon = look.icon.find('/') != std::string::npos;
    // The scale goes into the touch size and the base picture, so the node itself stays at 1 for a
    // pulse to change.
    Node& node = addTouchArea(parent, look.name, look.at, Vec2(big ? 160 : 108) * look.scale).node();
    if (look.leavesLevel) node.tag = kLeavesLevel;

    auto& button = node.add<Button>();
    button.face = node.addChild("Face");
    Node& base = addImage(*button.face, {.art = "ui/buttons/" + look.base, .scale = look.scale}).node();
    // The icon inherits the base's scale: a sheet icon on a big button scaled 0.8 is drawn at 1.2.
    addImage(
        base,
        {.art = ownIcon ? look.icon : "ui/buttons/" + look.icon, .name = "Icon", .scale = big && !ownIcon ? 1.5F : 1});
    return button;
}

Button& addNextButton(Node& parent, Vec2 at, std::string name) {
    Button& button = addButton(parent, {.name = std::move(name), .icon = "next", .base = "big_green", .at = at});
    button.clicksOnce = true;
    pulse(button.node());
    return button;
}

Button& addBackButton(Node& parent) {
    return addButton(parent, {.name = "BackButton", .icon = "back", .at = kTopLeftButton, .leavesLevel = true});
}

} // namespace scenes
