/*
 * Builds the waiting room, where the chosen patient sits in the chair and a clipboard shows what
 * is wrong. All ward patients are built hidden in the same seat and listed in number order, and
 * the clipboard is hidden too; the DetailSceneManager receives them as fields to show. Its next
 * button calls nextScene, which has the scene switcher made at the end of the build.
 */
#include "game/shell/routing/DetailSceneManager.h"
#include "game/shell/state/Progress.h"
#include "game/shell/state/StaticVariables.h"
#include "scenes/pieces/Cast.h"
#include "scenes/pieces/Hints.h"
#include "scenes/pieces/Hud.h"
#include "scenes/pieces/Motion.h"
#include "scenes/shell/ShellScenes.h"

namespace scenes {
namespace {

// The chair and the figures share this height, so moving it keeps the patient in the seat.
constexpr float kSeatY = -110;
constexpr Vec2 kChartAt{0, -372};

// The card starts hidden, and all the cards lie on the same spot of the chart, so only one should
// be shown at a time.
Node& addDiagnosis(Node& chart, std::string name, const std::string& picture, const std::string& text) {
    Node& card = addHidden(chart, std::move(name), {-204, -92});
    sway(addImage(card, {.art = picture}).node(), 5, 0.9s);
    addText(card, {.text = text, .at = {190, 0}, .size = 44, .width = 220});
    return card;
}

void addChart(Node& canvas, DetailSceneManager& detail) {
    Node& chart =
        addImage(canvas, {.art = "ward/chart/clipboard", .at = kChartAt, .name = "Chart", .shown = false}).node();
    popIn(chart);
    detail.Popup = chart;
    // Boy and girl share one place on the chart, and both stay hidden until one is picked.
    detail.MaleTick1 = addImage(chart, {.art = "ward/chart/boy", .at = {-212, 114}, .shown = false}).node();
    detail.FemaleTick2 = addImage(chart, {.art = "ward/chart/girl", .at = {-212, 114}, .shown = false}).node();
    detail.Detail1 = addDiagnosis(chart, "Detail1", "ward/chart/germs", "Cheeky germs");
    detail.Detail2 = addDiagnosis(chart, "Detail2", "ward/chart/blood_test", "Blood test");
    // The baby has no diagnosis, only its check-up.
    addDiagnosis(chart, "BabyNote", "ui/popup/happy_star", "Baby check-up")
        .setShown(StaticVariables::CharacterSelect == 1);
    constexpr Vec2 kOnwardAt{196, -92};
    addNextButton(chart, kOnwardAt).onClick(detail, &DetailSceneManager::nextScene);
    // The hand waits for the chart to settle before it points the way on.
    Node& hint = addTapHint(chart, kOnwardAt + Vec2(30, -30), "NextHint");
    // Shown at once, but it hangs on the hidden chart and so appears only along with it.
    hint.show();
    popIn(hint, 1.4s);
}

} // namespace

void buildCharacterDetail(Node& root) {
    auto& detail = root.addChild("Detail").add<DetailSceneManager>();
    Node& canvas = Canvas::create(root);
    addImage(canvas, {.art = "rooms/ward/waiting_room"});
    addChair(canvas, {0, kSeatY});
    for (int number = 1; number <= kWardPatients; ++number) {
        const Person& person = patient(number);
        // Patient 1 is raised by 30 and the others lowered by 20: with a seat depth of 0 that
        // gives -80 for the first and -130 for the rest.
        Node& figure = addFigure(canvas, person, {0, kSeatY + seatDepth(person) + (number == 1 ? 30 : -20)}).root;
        figure.hide();
        detail.Characters.emplace_back(figure);
    }
    // Comes after the figures, so that the clipboard lies over the patient.
    addChart(canvas, detail);

    Node& hud = Canvas::create(root, "Hud", kHudLayer);
    // Home to the level list under the cog; to the menu, and to the rate page, on the left beside the window.
    addCogShortcuts(hud, addWardCog(hud, "SelectionScene"), kTopLeftButton, {kTopLeftButton.x, kSecondRowY});
    detail._switchNextScene = addSceneSwitcher(root);
}

} // namespace scenes
