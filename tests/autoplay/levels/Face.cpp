/*
 * Plays the "Face" operation, counting progress by the tools that the tray has taken back, from 1
 * for the cotton to 6 for the needle. The bandage is judged by its fill instead, and the panel is
 * then awaited without touching anything.
 */
#include "autoplay/levels/CanvasSteps.h"
#include "game/surgery/clinic/face/FaceClosing.h"
#include "game/surgery/clinic/face/FaceManager.h"

namespace autoplay {
namespace {

using namespace game::Kelvora;

// Binds the shared condition to this operation's tray script. It asks for at least the count, so a
// step stays done when the tray has moved on.
Condition handedBack(int count) { return canvas::handedBack<FE_FSurgery_Manager>(count); }

std::vector<Step> face() {
    return {
        {"forehead", tap(at("HeadTap")), hidden("hand_hint")},
        {"cotton", rub(at("Cotton"), at("CottonCollider")), handedBack(1)},
        {"laser", drag(at("Laser"), at("LaserCollider")), handedBack(2)},
        {"tweezer", drag(at("Tweezer"), at("TweezerCollider")), handedBack(3)},
        {"glue", drag(at("Glue"), at("GlueCollider")), handedBack(4)},
        {"skin patch", drag(at("SkinPatch"), at("SkinCollider")), handedBack(5)},
        {"stitches", drag(at("Needle"), canvas::nextStitch(F_Surgery_Stitch::kStitches)), handedBack(6),
         tagged("Needle", "MoveToolTag")},
        {"bandage", drag(at("Bandage"), at("BandageCollider")),
         whenScript<F_Surgery_Bandage>([](auto& bandage) { return bandage.bandage->fill() >= 1; })},
        {"praise", watch(), shown("WellDonePanel")},
        {"well done", tap(at("NextButton")), sceneEnds()},
    };
}

const SceneSteps kFace{"Face", face};

} // namespace
} // namespace autoplay
