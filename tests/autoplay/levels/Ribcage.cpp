/*
 * Builds the table of steps by which the automatic player gets through the scene named Ribcage,
 * from the opening tap to the button that leaves it. Each step pairs a gesture with the condition
 * that ends it. Most of these conditions wait for a count of tools handed back, which climbs from
 * 1 to 14 down the table, so the steps must keep their order. Where a tool has several targets,
 * its gesture picks one from the state of the scene.
 */
#include "autoplay/levels/CanvasSteps.h"
#include "game/surgery/kneerib/Forceps.h"
#include "game/surgery/kneerib/MachineTools.h"
#include "game/surgery/kneerib/Needles.h"
#include "game/surgery/kneerib/RibBoneTools.h"
#include "game/surgery/kneerib/Scalpel.h"
#include "game/surgery/kneerib/Sticks.h"

namespace autoplay {
namespace {

using namespace game::Kelvora;

// The count runs on through the whole scene and goes up once for a tool, not for each target: the
// saw's two sides together take it from 3 to 4.
Condition handedBack(int count) { return canvas::handedBack<ToolsManager_2>(count); }

using canvas::either;
using canvas::firstOpen;

/// The stick goes to an open tissue target and, once placed, is dragged along with it.
Gesture stickPass(std::vector<std::string> targets, Vec2 stroke) {
    return either(at("Stick"), [targets = std::move(targets), stroke] {
        const auto* placed = findComponent<G2_D_StickAnimation>();
        // One step needs both gestures, so the stick's tag decides: while it is untagged, or not
        // there at all, the stick is carried to a target; once tagged, it is pulled by `stroke`.
        if (placed && placed->node().tag != kUntagged) return trace(at("StickPlaced"), stroke);
        return drag(at("Stick"), firstOpen(targets));
    });
}

std::vector<Step> ribcage() {
    return {
        {"gown", tap(at("Dressed")), hidden("PatientTapHint")},
        {"scalpel", drag(at("Scalpel"), at("KnifeCollider")),
         whenScript<G2_D_Knife>([](auto& knife) { return knife.node().parent()->name() == "KnifeCollider"; })},
        {"cut", trace(at("ScalpelInHand"), {420, 0}), handedBack(1)},
        {"retractor",
         either(at("Retractor"),
                [] {
                    // False, or no component yet, sends the retractor to the top target, and true
                    // to the bottom one; the step ends only when the count reaches 2.
                    const auto* forceps = findComponent<G1_D_Forcep>();
                    return drag(at("Retractor"),
                                at(forceps && forceps->hasRightCollided ? "forcepColl_bottom" : "forcepColl_top"));
                }),
         handedBack(2)},
        {"tissues out", stickPass({"tissueColl_top", "tissueColl_bottom"}, {-150, 0}), handedBack(3)},
        {"saw", drag(at("Saw"), firstOpen({"grinderColl_left", "grinderColl_right"})), handedBack(4)},
        {"rib piece", drag(at("Tweezer"), at("TweezerCollider")),
         whenScript<G2_D_Tweezer>([](auto& tweezer) { return tweezer.moving_tool->tag != kUntagged; })},
        // It follows the finger wherever the finger is pressed.
        {"onto the dish", drag(at("ZoomBackground"), at("hand_tray")), handedBack(5)},
        {"screws", drag(at("Screws"), firstOpen({"screwColl_left", "screwColl_right"})), handedBack(6)},
        {"drill", drag(at("Drill"), firstOpen({"drillColl_left", "drillColl_right"})), handedBack(7),
         tagged("Drill", "MoveToolTag")},
        {"plate", drag(at("Clip"), at("ClipCollider")), handedBack(8)},
        {"tissues back", stickPass({"tissueBack_top", "tissueBack_bottom"}, {150, 0}), handedBack(9)},
        {"tube", drag(at("Tube"), at("TubeCollider")),
         whenScript<G2_D_Tube>([](auto& tube) { return tube.node().parent()->name() == "TubeCollider"; })},
        {"suction", tap(at("OnButton")), handedBack(10)},
        {"shock", drag(at("Shock"), at("ShockCollider")), handedBack(11)},
        {"stitches", drag(at("Needle"), firstOpen({"Stitch0", "Stitch1", "Stitch2", "Stitch3"})), handedBack(12),
         tagged("Needle", "MoveToolTag")},
        {"antiseptic", drag(at("Bottle"), at("MedicineCollider")), handedBack(13)},
        {"cotton", rub(at("Cotton"), at("medicine"), {0, 160}), handedBack(14)},
        {"bandage", drag(at("Bandage"), at("RibBandage")), shown("WellDonePanel")},
        {"well done", tap(at("NextButton")), sceneEnds()},
    };
}

const SceneSteps kRibcage{"Ribcage", ribcage};

} // namespace
} // namespace autoplay
