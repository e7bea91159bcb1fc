#include "game/blooddraw/FinalScreen_BloodDraw.h"
#include "game/shell/state/Progress.h"
#include "game/shell/state/StaticVariables.h"
#include "scenes/blooddraw/BloodDrawScenes.h"
#include "scenes/blooddraw/Room.h"
#include "scenes/pieces/Buttons.h"
#include "scenes/pieces/Cast.h"
#include "scenes/pieces/Effects.h"
#include "scenes/pieces/Hints.h"
#include "scenes/pieces/Hud.h"
#include "scenes/pieces/Motion.h"
#include "scenes/pieces/Popups.h"

namespace scenes {
namespace {

using namespace blooddraw;

/// The halo behind the patient, and the patient's mouth.
constexpr Vec2 kPatientAt{0, -262};
constexpr Vec2 kMouthAt{0, -40};
constexpr float kPatientScale = 0.75F;
/// The way on, beside the patient's hand and clear of the banners; the hand that points at it stays on the narrowest
/// screen.
constexpr Vec2 kOnwardAt{200, -360};

void addThanks(Node& hud) {
    Node& popup = hud.addChild("Popup", {-20, 320});
    popup.setScale(0);
    popup.add<ScaleTween>(Vec2(0, 0), Vec2(1, 1), TweenTiming{.duration = 0.4s, .ease = Ease::OutBack});
    addImage(popup, {.art = "blooddraw/final/speech"});
    addText(popup, {.text = "", .at = {0, 8}, .size = 36, .width = 500, .name = "PopupText"});
}

Node& addCongratulations(Node& hud, game::FinalScreen_BloodDraw& final) {
    constexpr Vec2 kAt{0, 250};
    Node& screen = addHidden(hud, "CongratesScreen", kAt);
    popIn(addImage(screen, {.art = "ui/popup/three_stars"}).node());
    addText(screen, {.text = "All better!", .at = {0, 150}, .size = 72, .colour = kWhite, .outline = 7});
    // The big green arrow goes on to the next patient, as the home button under the cog does.
    Node& onward = screen.addChild("Onward", kOnwardAt - kAt);
    popIn(onward);
    addNextButton(onward, {0, 0}).onClick(final, &game::FinalScreen_BloodDraw::HomeButton);
    addTapHint(onward, {0, 0}, "OnwardHint").show();
    return screen;
}

} // namespace

void buildBloodDrawFinal(Node& root) {
    Node& canvas = Canvas::create(root);
    addImage(canvas, {.art = "blooddraw/rooms/party"});
    addImage(canvas, {.art = patientFrame(PatientFrames::Cheer, 1), .at = kPatientAt, .name = "Character"});
    Node& cured = canvas.addChild("Patient", kMouthAt);
    cured.setScale(kPatientScale);
    addFigure(cured, patient(game::StaticVariables::CharacterSelect + game::kWardPatients), {0, 0}).smile.node().show();
    addImage(canvas, {.art = patientFrame(PatientFrames::Cheer, 2), .at = kPatientAt, .name = "anim"}).disable();

    auto& screen = root.addChild("FinalScreen").add<game::FinalScreen_BloodDraw>();
    screen.FadeObj = addRunBasics(root, PatientFrames::Cheer);
    // The confetti falls behind the patient, so that none of it lands on the face.
    Node& sparkles = addIdleEffect(canvas, "Sparkles", {0, 250}, confetti()).node();
    sparkles.setSiblingIndex(1);
    Node& hud = Canvas::create(root, "Hud", kHudLayer);
    addThanks(hud);
    screen.CongratesScreen = addCongratulations(hud, screen);
    screen.exit = addExitPopup(hud);
    addMenu(hud, screen);
}

} // namespace scenes
