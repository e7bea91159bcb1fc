/*
 * Slides the reading in, raises its bar in small steps to the fever mark while a sound runs, and
 * gives the alert. After a pause the reading slides out, the patient smiles and the tool goes
 * back.
 */
#include "game/ward/checkup/ThermometerTool.h"

#include "game/shell/eyes/DragEvents.h"
#include "game/shell/sound/SoundController.h"

namespace game {
namespace {

constexpr float kScale = 0.8F;
const CheckUpTool::SnapTable kSnaps{{
    {{-80, -29}, kScale, Vec2{-2, -7}},
    {{-73, 223}, kScale},
    {{-83, 184}, kScale},
    {{-74, 101}, kScale, Vec2{8, 124}},
    {{-68, 107}, kScale, Vec2{8, 124}},
}};

constexpr float kFever = 0.7F;
constexpr float kRise = 0.03F;

} // namespace

ThermometerTool::ThermometerTool()
    : CheckUpTool({"TemperatueColl", dragEvents::thermoEyeOn, dragEvents::thermoEyeOff, kSnaps}) {}

void ThermometerTool::beginStep() {
    wardSound().checkTemperatureSound();
    wardSound().PlayThermometerSlide();
    thermometerBack->playForward();
    start(&ThermometerTool::scaleTemperatureBar);
}

Routine ThermometerTool::scaleTemperatureBar() {
    co_await wait(0.5s);
    wardSound().TemperatureIncrease(true);
    // From empty, 23 steps reach 0.69 and the 24th reaches 0.72, which ends the loop after about
    // 1.2 s, slightly past kFever. A bar that is already that full skips the loop and goes
    // straight to the alert.
    while (thermometerBar->fill() < kFever) {
        co_await wait(0.05s);
        thermometerBar->setFill(thermometerBar->fill() + kRise);
    }
    wardSound().TemperatureIncrease(false);
    wardSound().PlayTempAlert();
    co_await wait(1.5s);
    wardSound().PlayThermometerSlide();
    thermometerBack->playReverse();
    _gameMangaer1->smileAnim();
    celebrate();
    start(&ThermometerTool::MoveBack);
}

} // namespace game
