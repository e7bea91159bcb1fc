#include "game/shell/state/MyConstants.h"
#include "game/surgery/clinic/face/FaceCleaning.h"
#include "game/surgery/clinic/face/FaceClosing.h"
#include "game/surgery/frame/SwitchScene.h"
#include "game/surgery/frame/WaitingHint.h"
#include "scenes/pieces/Cast.h"
#include "scenes/pieces/Hints.h"
#include "scenes/pieces/Hud.h"
#include "scenes/surgery/clinic/FaceScene.h"
#include "scenes/surgery/kneerib/CanvasTray.h"

#include <algorithm>
#include <numbers>
#include <optional>

namespace scenes {
namespace {

using namespace game::Kelvora;

constexpr int kRose = 8;
/// The patient's mouth in the whole view, and how large she is drawn.
constexpr Vec2 kPatientAt{0, 60};
constexpr float kPatientScale = 1.3F;
/// On her forehead, in the whole view: the scrape, and where the bandage begins and how far it unrolls.
constexpr Vec2 kScrapeAt{0, 270};
constexpr Vec2 kBandageStart{-100, 268};
/// How far ahead of its pivot the roll is drawn: where it lands, on the wound's near edge.
constexpr Vec2 kRollAhead{30, 0};
/// The middle of the wound in the close-up, and the ring along which the patch is cut out and sewn in.
constexpr Vec2 kWound{0, 0};
constexpr Vec2 kPatchRadii{95, 65};
/// The close-up is drawn at this size.
constexpr float kWoundScale = 1.2F;

std::string art(const std::string& name) { return "surgery/face/" + name; }
std::string kneeArt(const std::string& name) { return "surgery/knee/" + name; }

/// What the tools of the face refer to.
struct Theatre {
    FE_FSurgery_Manager& tray;
    Node& bar;
    Node& character;
    Node& zoom;
    /// The layers of the wound, in the close-up around its middle.
    Node& wound;
    Node& hints;
};

Vec2 stitchSpot(int index) {
    const float turn = std::numbers::pi_v<float> / 2 -
                       2 * std::numbers::pi_v<float> * static_cast<float>(index) / F_Surgery_Stitch::kStitches;
    return {kPatchRadii.x * std::cos(turn), kPatchRadii.y * std::sin(turn)};
}

/// While a face tool waits at home in the tray, and `also` holds, a hand shows where it goes.
void hintWhileAtHome(const Theatre& theatre, FSurgery_ToolMove1& drag, Vec2 target, std::function<bool()> also = {}) {
    const Ref<FSurgery_ToolMove1> waiting = drag;
    addWaitingHint(theatre.hints, drag.node(), target, [waiting, also = std::move(also)] {
        return waiting && waiting->waitsInTray() && length(waiting->node().position - waiting->returnPosition) < 1 &&
               (!also || also());
    });
}

/// A face tool in the tray: its drag and its step script, and the hand to `target` while it waits, if there is one.
template <class Step>
Step& addFaceTool(const Theatre& theatre, const CanvasToolLook& look, std::optional<Vec2> target) {
    auto& drag = addCanvasTool<FSurgery_ToolMove1>(theatre.bar, look);
    drag.node().get<Collider>().disable();
    if (target) hintWhileAtHome(theatre, drag, *target);
    return drag.node().add<Step>();
}

/// A dashed ring where a tool goes, as a target's own mark, shown while it is that tool's turn and the target waits.
Node& addMark(const Theatre& theatre, Node& tool, Collider& target, Vec2 at, std::string name, float scale = 1) {
    Node& mark =
        addImage(target.node(), {.art = art("spot_ring"), .at = at, .name = std::move(name), .scale = scale}).node();
    auto& due = theatre.hints.addChild(mark.name() + "Due").add<WaitingHint>();
    due.hint = mark;
    const Ref<FE_FSurgery_Manager> tray = theatre.tray;
    const Ref<Node> turn = tool;
    const Ref<Collider> waiting = target;
    due.waiting = [tray, turn, waiting] {
        return tray && tray->curr_tool.get() == turn.get() && waiting && waiting->isEnabled();
    };
    return mark;
}

Node& addSpotHint(const Theatre& theatre, const std::string& name) { return addRingHint(theatre.zoom, kWound, name); }

/// What the whole view shows of her that changes as the operation goes on.
struct PatientLook {
    /// Put away until the end.
    Node& smile;
    /// The scrape, and the healed spot that takes its place once the close-up steps are done.
    Node& scrape;
    Node& healed;
};

/// The whole patient, standing in the theatre in a hospital gown, with the scrape on her forehead; a tap there closes
/// in on it.
PatientLook addPatientView(const Theatre& theatre, SwitchScene& views) {
    Node& view = theatre.character;
    addImage(view, {.art = "surgery/theatre/room"});
    Node& patient = view.addChild("Patient", kPatientAt);
    patient.setScale(kPatientScale);
    addImage(patient, {.art = "surgery/theatre/gown_fair"});
    const Face face = addHead(patient, scenes::patient(kRose), {0, 0});
    Node& scrape =
        addImage(view, {.art = art("scrape_small"), .at = kScrapeAt, .name = "Scrape", .scale = 1.2F}).node();
    Node& healed =
        addImage(view, {.art = art("healed_small"), .at = kScrapeAt, .name = "Healed", .scale = 1.2F, .shown = false})
            .node();

    Node& tap = addTouchArea(view, "HeadTap", kScrapeAt, {420, 360}).node();
    const Ref<Node> once = tap;
    tap.add<TouchEvents>().tapped.add(views, [&views, once] {
        if (!once || !once->isShown()) return;
        once->hide();
        views.SwitchtoZoom();
    });
    addTapHint(view, kScrapeAt, "hand_hint").show();
    return {face.smile.node(), scrape, healed};
}

/// The scrape with its grit, the bruised patch in it, and the medicine and the cut that go over them.
FSurgery_Cotton& addCotton(const Theatre& theatre) {
    auto& cotton = addFaceTool<FSurgery_Cotton>(theatre,
                                                {.name = "Cotton",
                                                 .trayArt = kneeArt("cotton_tray"),
                                                 .handArt = kneeArt("cotton"),
                                                 .reach = {70, 70},
                                                 .at = {0, 30}},
                                                kWound);
    Node& wound = theatre.wound;
    Node& injury = addImage(wound, {.art = art("scrape"), .name = "head_injury"}).node();
    cotton.fireman_zoom = addImage(injury, {.art = art("scrape_clean"), .name = "CleanScrape", .shown = false}).node();
    return cotton;
}

void addMedicine(const Theatre& theatre, FSurgery_Cotton& cotton) {
    Image& medicine =
        addImage(theatre.wound, {.art = art("iodine"), .name = "CottonCollider", .colour = rgb(0xffffff, 0)});
    // Narrow, so that every stroke across the wound leaves it and comes back.
    addMark(theatre, cotton.node(), medicine.node().add<Collider>(Vec2(50, 200)), {0, 0}, "CottonMark");
}

FSurgery_laser& addLaser(const Theatre& theatre) {
    auto& laser = addFaceTool<FSurgery_laser>(
        theatre,
        {.name = "Laser", .trayArt = art("laser_tray"), .handArt = art("laser"), .reach = {60, 60}, .at = {0, 22}},
        kWound);
    Node& beam =
        addImage(laser.node().part(kInHand), {.art = art("laser_beam"), .name = "Beam", .shown = false}).node();
    beam.add<AlphaTween>(1.F, 0.55F, TweenTiming{.duration = 0.08s, .loop = Loop::PingPong});
    laser.Laser = beam;
    return laser;
}

Node& addCut(const Theatre& theatre) {
    Image& cut = addImage(theatre.wound, {.art = art("cut_ring"), .name = "LaserCollider"});
    cut.setFill(0);
    cut.node().add<Collider>(Vec2(210, 150));
    // The line to cut along is drawn from the start.
    addImage(cut.node(), {.art = art("cut_guide"), .name = "CutGuide"});
    return cut.node();
}

F_Surgery_Tweezer& addTweezer(const Theatre& theatre, Node& cut) {
    auto& tweezer = addFaceTool<F_Surgery_Tweezer>(
        theatre, {.name = "Tweezer", .trayArt = art("tweezer_tray"), .handArt = art("tweezer"), .reach = {60, 60}},
        kWound);
    addImage(tweezer.node().part(kInHand), {.art = art("tweezer_grip"), .name = "TweezerGrip"}).disable();
    tweezer.laser_cut = cut;
    const Vec2 pose{-173, 10};
    Node& target = theatre.wound.addChild("TweezerCollider", -pose);
    auto& box = target.add<Collider>(Vec2(150, 110), pose);
    target.addChild("Grip", pose);
    target.addChild("Lift", pose);
    addMark(theatre, tweezer.node(), box, pose, "TweezerMark");
    return tweezer;
}

F_Surgery_Glue& addGlue(const Theatre& theatre) {
    auto& glue = addFaceTool<F_Surgery_Glue>(
        theatre, {.name = "Glue", .trayArt = art("glue_tray"), .handArt = art("glue_tube"), .reach = {60, 60}}, kWound);
    glue.glue = addImage(theatre.wound, {.art = art("glue"), .name = "GlueGel", .scale = 0.05F}).node();
    const Vec2 pose{0, 140};
    Node& target = theatre.wound.addChild("GlueCollider", -pose);
    auto& box = target.add<Collider>(Vec2(150, 150), pose);
    target.addChild("Nozzle", pose);
    addMark(theatre, glue.node(), box, pose, "GlueMark");
    return glue;
}

F_Surgery_Skin& addSkin(const Theatre& theatre) {
    auto& skin = addFaceTool<F_Surgery_Skin>(
        theatre,
        {.name = "SkinPatch", .trayArt = art("skin_patch_tray"), .handArt = art("skin_patch"), .reach = {90, 80}},
        kWound);
    Node& target = theatre.wound.addChild("SkinCollider");
    addMark(theatre, skin.node(), target.add<Collider>(Vec2(150, 120)), {0, 0}, "SkinMark");
    addImage(target, {.art = art("skin_patch"), .name = "PatchOnWound", .shown = false});
    return skin;
}

F_Surgery_Stitch& addNeedle(const Theatre& theatre, std::vector<Ref<Node>>& stitchHints) {
    auto& needle = addFaceTool<F_Surgery_Stitch>(theatre,
                                                 {.name = "Needle",
                                                  .trayArt = kneeArt("needle_tray"),
                                                  .handArt = kneeArt("needle"),
                                                  .reach = {30, 30},
                                                  .at = {0, 45}},
                                                 std::nullopt);
    Node& wound = theatre.wound;
    needle.new_skin = addImage(wound, {.art = art("new_skin"), .name = "NewSkin", .shown = false}).node();
    const Vec2 pose{125, -15};
    // The stitch points are marked from the needle's turn on, and keep their stitches.
    Node& points = wound.addChild("Stitches");
    auto& marks = theatre.hints.addChild("StitchMarks").add<WaitingHint>();
    marks.hint = points;
    const Ref<F_Surgery_Stitch> sewing = needle;
    marks.waiting = [sewing] { return sewing && (sewing->node().isActive() || sewing->sewed > 0); };
    Node& hintLayer = theatre.zoom.addChild("StitchHints", kWound);
    hintLayer.setScale(kWoundScale);
    for (int index = 0; index < F_Surgery_Stitch::kStitches; ++index) {
        const Vec2 spot = stitchSpot(index);
        Node& point = points.addChild(fmt::format("Stitch{}", index), spot - pose);
        point.tag = F_Surgery_Stitch::kStitchTag;
        point.add<Collider>(Vec2(34, 34), pose);
        addImage(point, {.art = art("stitch_mark"), .at = pose, .name = "Mark"});
        addImage(point, {.art = art("stitch"), .at = pose, .name = "Sewn"}).disable();
        stitchHints.emplace_back(
            addImage(
                hintLayer,
                {.art = art("stitch_hint"), .at = spot, .name = fmt::format("Stitch{}Hint", index), .shown = false})
                .node());
    }
    needle.sew_collider = wound.addChild("SewSpot");
    // Out of the tray, and after each stitch where it stands, a ring marks the next point to sew.
    std::vector<Ref<Collider>> boxes;
    for (const auto& point : points.children()) boxes.emplace_back(point->get<Collider>());
    const Ref<FSurgery_ToolMove1> drag = needle.node().get<FSurgery_ToolMove1>();
    std::vector<OpenSite> sites;
    sites.reserve(F_Surgery_Stitch::kStitches);
    for (int index = 0; index < F_Surgery_Stitch::kStitches; ++index)
        sites.push_back({boxes.at(index), kWound + stitchSpot(index) * kWoundScale});
    // Back home in the tray between stitches, the hand goes to the next point to sew.
    for (size_t index = 0; index < sites.size(); ++index)
        hintWhileAtHome(theatre, *drag, sites.at(index).at, [sites, index] { return firstOpenSite(sites) == index; });
    for (int index = 0; index < F_Surgery_Stitch::kStitches; ++index) {
        auto& next = theatre.hints.addChild(fmt::format("Stitch{}Next", index)).add<WaitingHint>();
        next.hint =
            addRingHint(theatre.zoom, kWound + stitchSpot(index) * kWoundScale, fmt::format("Stitch{}Ring", index));
        next.waiting = [drag, boxes, index] {
            const auto first =
                std::ranges::find_if(boxes, [](const Ref<Collider>& box) { return box && box->isEnabled(); });
            const bool waits = drag && drag->isArmed() && length(drag->node().position - drag->returnPosition) > 1;
            return waits && first - boxes.begin() == index;
        };
    }
    return needle;
}

struct BandageParts {
    F_Surgery_Bandage& tool;
    Node& target;
    Node& ring;
};

BandageParts addBandage(const Theatre& theatre) {
    const Vec2 pose{-40, 40};
    auto& bandage = addFaceTool<F_Surgery_Bandage>(theatre,
                                                   {.name = "Bandage",
                                                    .trayArt = kneeArt("bandage_tray"),
                                                    .handArt = art("bandage_roll"),
                                                    .reach = {80, 80},
                                                    .at = {0, 45}},
                                                   kBandageStart + kRollAhead);
    Image& strip =
        addImage(theatre.character, {.art = art("bandage_strip"), .at = kBandageStart, .name = "OnForehead"});
    strip.setFill(0);
    bandage.bandage = strip;
    Node& target = addHidden(theatre.character, "BandageCollider", kBandageStart - pose);
    auto& box = target.add<Collider>(Vec2(130, 130), pose);
    target.addChild("Roll", pose);
    addMark(theatre, bandage.node(), box, pose + kRollAhead, "BandageMark", 0.7F);
    return {bandage, target, addRingHint(theatre.character, kBandageStart + kRollAhead, "BandageHint")};
}

} // namespace

void buildFace(Node& root) {
    Node& canvas = Canvas::create(root);
    auto& tray = root.addChild("Operation").add<FE_FSurgery_Manager>();
    tray.nextGameplayPref = Kelvora::MyConstants::HEAD_PLAYED;
    auto& views = root.addChild("Views").add<SwitchScene>();

    Node& character = addSwappedView(canvas, "CharacterView", true);
    Node& zoom = addSwappedView(canvas, "ZoomView", false);
    addImage(zoom, {.art = art("zoom_bg"), .name = "ZoomBackground"}).acceptsTouches = true;
    Node& wound = zoom.addChild("Wound", kWound);
    wound.setScale(kWoundScale);
    Node& trayLayer = canvas.addChild("TrayLayer");
    Node& hints = canvas.addChild("Hints");
    const LevelHud hud = addOperationHud(root);
    addSurgeryBar(hud.canvas);
    addSurgeryFade(root);
    views.CharaterScene = character;
    views.ZoomScene = zoom;
    views.zoomedIn.add(tray, [&tray] { tray.start(&FE_FSurgery_Manager::EnableTool); });
    tray.patient = HubPatient::Face;
    fitOutTray(tray, {root, hud.canvas, trayLayer});
    const Theatre theatre{tray, *tray.tray, character, zoom, wound, hints};
    const PatientLook look = addPatientView(theatre, views);

    // The wound's layers, back to front.
    FSurgery_Cotton& cotton = addCotton(theatre);
    F_Surgery_Tweezer& tweezer = addTweezer(theatre, addCut(theatre));
    tweezer.tissue_underneath = addImage(wound, {.art = art("fresh"), .name = "Fresh", .shown = false}).node();
    tweezer.damaged_tissue =
        addImage(wound.addChild("PatchSpot"), {.art = art("bruise"), .name = "DamagedTissue"}).node();
    addMedicine(theatre, cotton);
    tweezer.laser_cut->bringToFront();
    F_Surgery_Glue& glue = addGlue(theatre);
    F_Surgery_Skin& skin = addSkin(theatre);
    std::vector<Ref<Node>> stitchHints;
    F_Surgery_Stitch& needle = addNeedle(theatre, stitchHints);
    needle.head_injury = cotton.fireman_zoom->parent();
    // Back in the whole view, her forehead shows what the close-up did: the scrape is sewn up.
    const Ref<Node> sewnUp = needle.new_skin;
    auto& healing = hints.addChild("Heals").add<WaitingHint>();
    healing.hint = look.healed;
    healing.waiting = [sewnUp] { return sewnUp && sewnUp->isShown(); };
    auto& scraped = hints.addChild("Scraped").add<WaitingHint>();
    scraped.hint = look.scrape;
    scraped.waiting = [sewnUp] { return !sewnUp || !sewnUp->isShown(); };
    const BandageParts bandaging = addBandage(theatre);
    F_Surgery_Bandage& bandage = bandaging.tool;
    needle.bandageCollider = bandaging.target;
    FSurgery_laser& laser = addLaser(theatre);

    tray.tools = {cotton.node(), laser.node(), tweezer.node(), glue.node(), skin.node(), needle.node(), bandage.node()};
    tray.hints = {addRubHint(zoom, kWound, "RubHint"), addSpotHint(theatre, "CutHint"),
                  addSpotHint(theatre, "LiftHint"), addSpotHint(theatre, "GlueHint"),
                  addSpotHint(theatre, "PatchHint")};
    tray.hints.insert(tray.hints.end(), stitchHints.begin(), stitchHints.end());
    tray.hints.emplace_back(bandaging.ring);

    // She smiles from the moment the bandage is on.
    auto& happy = hints.addChild("Smiles").add<WaitingHint>();
    happy.hint = look.smile;
    const Ref<Image> on = bandage.bandage;
    happy.waiting = [on] { return on && on->fill() >= 1; };
}

} // namespace scenes
