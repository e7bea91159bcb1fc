/*
 * Plays the "FinalScreen" scene by watching the text appear and then tapping onward. The first
 * step ends when more than half the text is shown: of 101 characters, at the 51st, since 101 / 2
 * rounds down to 50.
 */
#include "game/ward/final/FinalScreen.h"
#include "autoplay/Steps.h"

namespace autoplay {
namespace {

std::vector<Step> finalScreen() {
    return {
        {"thank you", watch(), whenScript<FinalScreen>([](auto& screen) {
             return screen.Popuptext->text.size() > screen.textDisplay.size() / 2;
         })},
        {"report card", watch(), shown("CongratesScreen")},
        {"onward", tap(at("NextButton")), sceneEnds()},
    };
}

const SceneSteps kFinalScreen{"FinalScreen", finalScreen};

} // namespace
} // namespace autoplay
