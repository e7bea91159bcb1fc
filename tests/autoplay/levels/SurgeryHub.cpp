#include "autoplay/Steps.h"

namespace autoplay {
namespace {

std::vector<Step> hub() {
    return {
        {"patient", tap(at("Strecher")), shown("PlayCard"),
         [] { return findNode("Strecher") && findNode("Strecher")->scale.x > 0.9F; }},
        {"play", tap(at("PlayCard")), sceneEnds()},
    };
}

std::vector<Step> loading() { return {{"loading", watch(), sceneEnds()}}; }

const SceneSteps kHub{"SurgeryHub", hub};
const SceneSteps kLoading{"LoadingScene", loading};

} // namespace
} // namespace autoplay
