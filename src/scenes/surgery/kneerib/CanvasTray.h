#pragma once

#include "game/surgery/kneerib/UiToolTray.h"
#include "scenes/pieces/Basics.h"

namespace scenes {

/// Where the tool tray of a canvas operation rests, and how far it waits off to the side.
inline constexpr Vec2 kCanvasTrayAt{0, -528};
inline constexpr float kCanvasTrayAway = Kelvora::UiToolTray::kTrayOutX;

struct CanvasToolLook {
    std::string name;
    std::string trayArt;
    /// Its picture in the hand, child 0; none for a tool that lends out other pictures.
    std::string handArt{};
    /// Its trigger box, around its pivot, which is where it works.
    Vec2 reach{110, 110};
    /// Where it rests in the tray.
    Vec2 at{0, 10};
};

/// A tool in `tray`, hidden and locked until the tray brings it, with its drag bindings.
Node& addCanvasToolNode(Node& tray, const CanvasToolLook& look);

template <class Tool>
Tool& addCanvasTool(Node& tray, const CanvasToolLook& look) {
    Node& node = addCanvasToolNode(tray, look);
    auto& tool = node.add<Tool>();
    tool.returnPosition = look.at;
    auto& events = node.add<TouchEvents>();
    events.dragBegan.add(tool, &Tool::BeginDrag);
    events.dragged.add(tool, &Tool::Drag);
    events.dragEnded.add(tool, &Tool::EndDrag);
    return tool;
}

/// A target whose tool parks with its pivot at `spot`, `pose` from the target's origin. Its trigger box lies on the
/// spot. Child 0 is where a mark would be: the hints that the tools show mark the spots instead.
Collider& addSite(Node& parent, std::string name, Vec2 spot, Vec2 pose, Vec2 size = {130, 130});

/// The picture of a placed tool that takes drags or presses over `area`, the easier for small fingers.
TouchEvents& makeTouchable(Node& picture, Vec2 area);

/// The tray bar out of sight, its particles, and the well-done panel that ends the operation.
struct CanvasTrayParts {
    Node& scene;
    Node& hud;
    Node& layer;
};
void fitOutTray(Kelvora::UiToolTray& tray, const CanvasTrayParts& parts);

/// Shows a hand from a tool to its target while the tool waits in the tray to be taken.
void addWaitingHint(Node& hints, Node& tool, Vec2 target, const std::function<bool()>& waiting);

} // namespace scenes
