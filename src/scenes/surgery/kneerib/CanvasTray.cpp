#include "scenes/surgery/kneerib/CanvasTray.h"

#include "game/surgery/frame/WaitingHint.h"
#include "scenes/pieces/Effects.h"
#include "scenes/pieces/Hints.h"
#include "scenes/pieces/Hud.h"
#include "scenes/pieces/Popups.h"

#include <algorithm>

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

/// How far the slide hint's hand goes, right to left, at the hint's own scale; and the size that it holds the hand at.
constexpr float kSlideHintReach = 88.5F;
constexpr float kSlideHintHand = 0.4F;
/// The hand's picture on screen, as large as the other hints' hands.
constexpr float kSlideHandOnScreen = 0.8F;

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
    auto& image = picture.get<Image>();
    image.acceptsTouches = true;
    image.touchArea = Rect::around({0, 0}, area);
    return picture.add<TouchEvents>();
}

CanvasRoom addCanvasRoom(Node& root, Vec2 closeUpAt, Vec2 handTrayAt) {
    Node& canvas = Canvas::create(root);
    // The whole patient and the close-up are swapped behind the full-screen fade, so each gives its pictures back
    // while the other is on show: the close-up is hidden, the patient, who goes on under it, is out of sight.
    Node& patient = addSwappedView(canvas, "Patient", true);
    // It takes the taps that would otherwise reach the whole patient under it.
    Image& zoomBackground = addImage(canvas, {.art = "surgery/knee/zoom_bg", .name = "ZoomBackground", .shown = false});
    zoomBackground.acceptsTouches = true;
    zoomBackground.node().setPicturesOnlyWhileShown(true);
    Node& closeUp = addSwappedView(canvas, "CloseUp", false, closeUpAt);
    Node& handTray = canvas.addChild("HandTrayLayer", handTrayAt);
    Node& trays = canvas.addChild("TrayLayer");
    Node& hints = canvas.addChild("Hints");
    Node& hud = addOperationHud(root).canvas;
    addSurgeryFade(root);
    return {patient, zoomBackground, closeUp, handTray, trays, hints, hud};
}

void fitOutViews(Kelvora::CloseUpView& views, const CanvasRoom& room) {
    views.myChar = room.patient;
    views.zoom_bg = room.zoomBackground.node();
    views.zoom_knee = room.closeUp;
}

void fitOutTray(Kelvora::UiToolTray& tray, const CanvasTrayParts& parts) {
    Node& bar = addImage(parts.layer,
                         {.art = "ui/hud/tray", .at = kCanvasTrayAt + Vec2(kCanvasTrayAway, 0), .name = "ToolTray"})
                    .node();
    tray.tray = bar;
    // Out, the bar lies just past the edge of a phone's screen but not of a wider one: the layer shows nothing beyond
    // the bar's near end at rest, so it goes out of sight on every screen.
    const float outOfSight = kCanvasTrayAway - bar.get<Image>().bounds().size().x / 2;
    parts.layer.add<ClipRect>(Rect::around({0, 0}, {2 * outOfSight, 2 * kWidestView.y}));
    tray.FinishParticles = addIdleEffect(parts.layer, "FinishParticles", {0, 0}, starBurst());
    tray.toolParticles = addIdleEffect(bar, "ToolParticles", {0, 10}, toolSparkles());

    const WellDonePanel panel = parts.wellDonePicture.empty() ? addWellDonePanel(parts.hud)
                                                              : addWellDonePanel(parts.hud, parts.wellDonePicture);
    tray.wellDone = panel.animation;
    tray.wellDoneParticles = panel.confetti;
    tray.fromHub = Kelvora::OperationRoute::takeHubVisit();
    if (tray.fromHub)
        panel.next.onClick(tray, &Kelvora::UiToolTray::DoneClick);
    else
        addLevelListEnding(panel, parts.hud);
}

void hintWhileWaiting(Node& hints, Kelvora::UiStepTool& tool, Vec2 target, std::function<bool()> also) {
    const Ref<Kelvora::UiStepTool> waiting = tool;
    addWaitingHint(hints, tool.node(), target, [waiting, also = std::move(also)] {
        return waiting && waiting->waitsInTray() && (!also || also());
    });
}

size_t firstOpenSite(const std::vector<OpenSite>& sites) {
    return static_cast<size_t>(
        std::ranges::find_if(sites, [](const OpenSite& site) { return site.box && site.box->isLive(); }) -
        sites.begin());
}

void hintToNextSite(Node& hints, Kelvora::UiStepTool& tool, std::vector<OpenSite> sites) {
    for (size_t index = 0; index < sites.size(); ++index)
        hintWhileWaiting(hints, tool, sites.at(index).at, [sites, index] { return firstOpenSite(sites) == index; });
}

std::function<bool()> heldAndArmed(Kelvora::UiStepTool& tool, std::function<bool()> also) {
    const Ref<Kelvora::UiStepTool> held = tool;
    return [held, also = std::move(also)] { return held && held->canMove && held->isArmed() && (!also || also()); };
}

void ringWhileHeld(Node& hints, Vec2 at, const std::string& name, std::function<bool()> held) {
    auto& ring = hints.addChild(name + "Holder").add<Kelvora::WaitingHint>();
    ring.hint = addRingHint(hints, at, name);
    ring.waiting = std::move(held);
}

void bindScalpelTrace(Kelvora::Scalpel& knife, Node& inHand, Vec2 area) {
    using Kelvora::Scalpel;
    auto& trace = makeTouchable(inHand, area);
    const auto eitherWay = [&knife](void (Scalpel::*inHandCall)(), void (Scalpel::*parkedCall)()) {
        return [&knife, inHandCall, parkedCall] { (knife.*(knife.isArmed() ? inHandCall : parkedCall))(); };
    };
    trace.dragBegan.add(knife, eitherWay(&Scalpel::BeginDrag, &Scalpel::PlayCuttingSound));
    trace.dragged.add(knife, eitherWay(&Scalpel::Drag, &Scalpel::KnifeDrag));
    trace.dragEnded.add(knife, eitherWay(&Scalpel::EndDrag, &Scalpel::StopCuttingSound));
}

void fitOutBottle(Kelvora::Medicine& bottle) {
    addImage(bottle.node(), {.art = "surgery/knee/bottle_cap", .at = {0, 115}, .name = "Cap"}).disable();
    const ParticleStyle pour{.pictures = {"ui/particles/drop"},
                             .colours = {rgb(0xd9873a)},
                             .rate = 30,
                             .area = {16, 6},
                             .direction = {250, 290},
                             .speed = {120, 220},
                             .life = {0.5F, 0.8F},
                             .size = {0.4F, 0.7F},
                             .gravity = {0, -600}};
    bottle.medicinePartices = addIdleEffect(bottle.node().part(kInHand), "Pour", {0, 0}, pour);
}

Node& addStitchPoints(Node& layer, Node& hints, Kelvora::SutureNeedle& needle, const std::vector<Vec2>& points,
                      const StitchLook& look) {
    Node& stitches = layer.addChild("Stitches");
    auto& marks = hints.addChild("StitchMarks").add<Kelvora::WaitingHint>();
    marks.hint = stitches;
    const Ref<Kelvora::SutureNeedle> sewing = needle;
    marks.waiting = [sewing] { return sewing && (sewing->node().isActive() || sewing->sewed > 0); };
    for (size_t index = 0; index < points.size(); ++index) {
        Node& point = stitches.addChild(fmt::format("Stitch{}", index), points.at(index));
        point.tag = Kelvora::SutureNeedle::kStitchTag;
        point.add<Collider>(look.box);
        addImage(point, {.art = look.stitch, .name = "Stitch", .shown = false});
        addImage(point, {.art = look.mark, .name = "Mark"});
    }
    return stitches;
}

void fitOutSawInHand(Node& inHand, std::string& cutterLocation) {
    inHand.add<ScaleTween>(Vec2(1, 1), Vec2(1.05F, 0.96F), TweenTiming{.duration = 0.06s, .loop = Loop::PingPong})
        .disable();
    addImage(inHand, {.art = "surgery/knee/cutter2", .name = "Cutter"});
    cutterLocation = "surgery/knee/cutter";
    // The saw asks for its frames by name as it cuts.
    world().scenes.preload(cutterLocation);
}

void addWaitingHint(Node& hints, Node& tool, Vec2 target, const std::function<bool()>& waiting) {
    auto& hint = hints.addChild(tool.name() + "Waiting").add<Kelvora::WaitingHint>();
    hint.hint = addDragHint(hints, kCanvasTrayAt + tool.position, target, tool.name() + "Hint");
    hint.waiting = waiting;
}

Kelvora::DragHintRect& addSlideHint(Node& tool, Vec2 at, float reach, std::string name) {
    Node& hint = addHidden(tool, std::move(name), at);
    const float scale = reach / kSlideHintReach;
    hint.setScale(scale);
    auto& slide = hint.add<Kelvora::DragHintRect>();
    slide.circle = addImage(hint, {.art = "ui/hud/ripple", .scale = 0}).node();
    Node& hand = hint.addChild("Hand");
    addHand(hand, {0, 0}).node().setScale(kSlideHandOnScreen / (kSlideHintHand * scale));
    slide.hand = hand;
    return slide;
}

} // namespace scenes
