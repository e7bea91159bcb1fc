#include "autoplay/Steps.h"
#include "game/surgery/clinic/face/FaceClosing.h"
#include "game/surgery/clinic/face/FaceManager.h"

namespace autoplay {
namespace {

using namespace game::Kelvora;

/// The tray has taken back this many tools.
Condition handedBack(int count) {
    return whenScript<FE_FSurgery_Manager>([count](auto& tray) { return tray.tool_no >= count; });
}

/// The first stitch point still to be sewn, whichever were sewn already.
Spot nextStitch() {
    return {[]() -> Node* {
        for (int stitch = 0; stitch < F_Surgery_Stitch::kStitches; ++stitch) {
            Node* point = findNode(fmt::format("Stitch{}", stitch));
            if (point && point->get<Collider>().isEnabled()) return point;
        }
        return nullptr;
    }};
}

std::vector<Step> face() {
    return {
        {"forehead", tap(at("HeadTap")), hidden("hand_hint")},
        {"cotton", rub(at("Cotton"), at("CottonCollider")), handedBack(1)},
        {"laser", drag(at("Laser"), at("LaserCollider")), handedBack(2)},
        {"tweezer", drag(at("Tweezer"), at("TweezerCollider")), handedBack(3)},
        {"glue", drag(at("Glue"), at("GlueCollider")), handedBack(4)},
        {"skin patch", drag(at("SkinPatch"), at("SkinCollider")), handedBack(5)},
        {"stitches", drag(at("Needle"), nextStitch()), handedBack(6), tagged("Needle", "MoveToolTag")},
        {"bandage", drag(at("Bandage"), at("BandageCollider")),
         whenScript<F_Surgery_Bandage>([](auto& bandage) { return bandage.bandage->fill() >= 1; })},
        {"praise", watch(), shown("WellDonePanel")},
        {"well done", tap(at("NextButton")), sceneEnds()},
    };
}

const SceneSteps kFace{"Face", face};

} // namespace
} // namespace autoplay
