/*
 * Plays two scenes, the patient's chart and the check-up. In the check-up the cuff must be on
 * before the bulb is pumped, and NextButton must bring up MedicineTray before the mask and the
 * tablet are dragged. The cuff and the bulb are judged by their scripts, the other instruments by
 * their sparkles. The last step ends on the tablet's sparkles, not on the end of the scene.
 */
#include "autoplay/Steps.h"
#include "game/ward/checkup/BPTool.h"

namespace autoplay {
namespace {

std::vector<Step> detail() { return {{"read the chart", tap(at("NextButton")), sceneEnds()}}; }

std::vector<Step> examination() {
    return {
        {"cuff", drag(at("Cuff"), at("BpCollider")), whenScript<BPTool>([](auto& cuff) { return !cuff.canMove; })},
        {"pump", tap(at("Bulb")), whenScript<BPToolScript>([](auto& bulb) { return bulb.done; })},
        {"thermometer", drag(at("Thermometer"), at("TemperatueColl")), shown("ThermometerSparkles")},
        {"stethoscope", drag(at("Stethoscope"), at("SthethColl")), shown("StethoscopeSparkles")},
        {"results", tap(at("NextButton")), shown("MedicineTray")},
        {"oxygen", drag(at("Mask"), at("OxygenColl")), shown("MaskSparkles")},
        {"tablet", drag(at("Tablet"), at("TabletColl")), shown("TabletSparkles")},
    };
}

const SceneSteps kDetail{"CharacterDetail", detail};
const SceneSteps kExamination{"GamePlay1", examination};

} // namespace
} // namespace autoplay
