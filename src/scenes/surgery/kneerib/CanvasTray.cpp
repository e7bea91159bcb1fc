#include "scenes/surgery/kneerib/CanvasTray.h"

#include "game/surgery/kneerib/ToolHint.h"
#include "scenes/pieces/Effects.h"
#include "scenes/pieces/Hints.h"
#include "scenes/pieces/Popups.h"

namespace scenes {
namespace {

/// The least that a tool takes touches over in the tray.
constexpr Vec2 kTrayTouch{170, 170};

ParticleStyle toolSparkles() {
    ParticleStyle style = starBurst();
    style.burst = 10;
    style.speed = {160, 360};
    return style;
}

} // namespace

Node& addCanvasToolNode(Node& tray, const CanvasToolLook& look) {
    Node& node = tray.addChild(look.name, look.at);
    node.hide();
    auto& picture = node.add<Image>(look.trayArt);
    picture.acceptsTouches = true;
    picture.touchArea = Rect::around({0, 0}, kTrayTouch);
    node.add<Collider>(look.reach);
    if (!look.handArt.empty()) {
        // It takes the presses while it is out of the tray, for the tool's own bindings.
        Image& inHand = addImage(node, {.art = look.handArt, .name = look.name + "InHand", .shown = false});
        inHand.acceptsTouches = true;
        inHand.touchArea = Rect::around({0, 0}, kTrayTouch);
    }
    return node;
}

Collider& addSite(Node& parent, std::string name, Vec2 spot, Vec2 pose, Vec2 size) {
    Node& site = parent.addChild(std::move(name), spot - pose);
    site.addChild("Mark", pose);
    return site.add<Collider>(size, pose);
}

TouchEvents& makeTouchable(Node& picture, Vec2 area) {
    Image& image = picture.get<Image>();
    image.acceptsTouches = true;
    image.touchArea = Rect::around({0, 0}, area);
    return picture.add<TouchEvents>();
}

void fitOutTray(Kelvora::UiToolTray& tray, const CanvasTrayParts& parts) {
    Node& bar = addImage(parts.layer,
                         {.art = "ui/hud/tray", .at = kCanvasTrayAt + Vec2(kCanvasTrayAway, 0), .name = "ToolTray"})
                    .node();
    tray.tray = bar;
    tray.FinishParticles = addIdleEffect(parts.layer, "FinishParticles", {0, 0}, starBurst());
    tray.toolParticles = addIdleEffect(bar, "ToolParticles", {0, 10}, toolSparkles());

    const WellDonePanel panel = addWellDonePanel(parts.hud);
    tray.wellDone = panel.animation;
    tray.wellDoneParticles = panel.confetti;
    if (Kelvora::OperationRoute::takeHubVisit())
        panel.next.onClick(tray, &Kelvora::UiToolTray::DoneClick);
    else
        addLevelListEnding(panel, parts.hud);
}

void addWaitingHint(Node& hints, Node& tool, Vec2 target, const std::function<bool()>& waiting) {
    auto& hint = hints.addChild(tool.name() + "Waiting").add<Kelvora::ToolHint>();
    hint.hint = addDragHint(hints, kCanvasTrayAt + tool.position, target, tool.name() + "Hint");
    hint.waiting = waiting;
}

} // namespace scenes
