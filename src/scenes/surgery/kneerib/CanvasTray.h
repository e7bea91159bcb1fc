#pragma once

#include "game/surgery/frame/DragHint.h"
#include "game/surgery/frame/KneeRibViews.h"
#include "game/surgery/frame/UiToolTray.h"
#include "game/surgery/kneerib/Antiseptic.h"
#include "game/surgery/kneerib/Bandages.h"
#include "game/surgery/kneerib/Cottons.h"
#include "game/surgery/kneerib/Needles.h"
#include "game/surgery/kneerib/Scalpel.h"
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

/// The layers of a canvas operation, back to front, under one canvas: the whole patient, the close-up over its
/// background, the hand tray of the tweezers, the tool tray, and the hints; and the level's hud and fade.
struct CanvasRoom {
    Node& patient;
    Image& zoomBackground;
    /// Hidden until the zoom.
    Node& closeUp;
    Node& handTray;
    Node& trays;
    Node& hints;
    Node& hud;
};
/// `closeUpAt` is where the close-up lies, and `handTrayAt` the hand tray's layer.
CanvasRoom addCanvasRoom(Node& root, Vec2 closeUpAt, Vec2 handTrayAt);
/// The views that the view manager switches between.
void fitOutViews(Kelvora::CloseUpView& views, const CanvasRoom& room);

/// The tray bar out of sight, its particles, and the well-done panel that ends the operation.
struct CanvasTrayParts {
    Node& scene;
    Node& hud;
    Node& layer;
    /// The well-done panel's picture, if not the three stars.
    std::string wellDonePicture{};
};
void fitOutTray(Kelvora::UiToolTray& tray, const CanvasTrayParts& parts);

/// Shows a hand from a tool to its target while the tool waits in the tray to be taken.
void addWaitingHint(Node& hints, Node& tool, Vec2 target, const std::function<bool()>& waiting);

/// The same for a step tool: while it waits in its tray, and `also` holds.
void hintWhileWaiting(Node& hints, Kelvora::UiStepTool& tool, Vec2 target, std::function<bool()> also = {});

/// A site of a tool with several, and where the hand points at it.
struct OpenSite {
    Ref<Collider> box;
    Vec2 at;
};
/// The first site whose box is still live (switched on and in the scene): the one to be done next. Past the last one
/// when none is.
size_t firstOpenSite(const std::vector<OpenSite>& sites);

/// For a tool with several sites that waits in the tray between them: the hand goes to the next site to be done.
void hintToNextSite(Node& hints, Kelvora::UiStepTool& tool, std::vector<OpenSite> sites);

/// Held and still armed: it has not met its target yet.
std::function<bool()> heldAndArmed(Kelvora::UiStepTool& tool, std::function<bool()> also = {});

/// A ring on a target for as long as `held` holds. For the tools that leave their own hints up after a hit.
void ringWhileHeld(Node& hints, Vec2 at, const std::string& name, std::function<bool()> held);

/// A hand that presses on a placed tool and slides it sideways, right to left unless told otherwise, `reach` far.
/// It belongs to the tool's node, so that it moves and turns with the tool.
Kelvora::DragHintRect& addSlideHint(Node& tool, Vec2 at, float reach, std::string name);

/// The scalpel's picture in the hand takes the strokes of its cut over `area`, the easier for small fingers. Until
/// the scalpel is parked, a press on it is a press on the scalpel.
void bindScalpelTrace(Kelvora::Scalpel& knife, Node& inHand, Vec2 area);

/// Gives a bottle its cap and its pour.
void fitOutBottle(Kelvora::Medicine& bottle);

/// An antiseptic bottle with its cap and its pour, whose stain target is the scene's.
template <class Bottle>
Bottle& addBottleTool(Node& bar) {
    auto& bottle = addCanvasTool<Bottle>(
        bar, {.name = "Bottle", .trayArt = "surgery/knee/bottle_tray", .handArt = "surgery/knee/bottle"});
    fitOutBottle(bottle);
    return bottle;
}

/// The points that a needle sews, tagged for it, each with its hidden stitch and its mark. They are shown from the
/// needle's turn on, and keep their stitches. Returns the node that holds them.
struct StitchLook {
    std::string stitch;
    std::string mark;
    /// Small enough that a needle re-armed on one point does not touch the next.
    Vec2 box;
};
Node& addStitchPoints(Node& layer, Node& hints, Kelvora::SutureNeedle& needle, const std::vector<Vec2>& points,
                      const StitchLook& look);

/// A saw's picture in the hand: its buzz, and the blade that turns through the frames after `cutterLocation`.
void fitOutSawInHand(Node& inHand, std::string& cutterLocation);

} // namespace scenes
