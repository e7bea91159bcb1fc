#include "game/shell/decor/SmallAnimations.h"
#include "game/shell/state/Progress.h"
#include "game/shell/state/StaticVariables.h"
#include "game/ward/final/FinalScreen.h"
#include "scenes/pieces/Cast.h"
#include "scenes/pieces/Effects.h"
#include "scenes/pieces/Hud.h"
#include "scenes/pieces/Motion.h"
#include "scenes/ward/WardScenes.h"

namespace scenes {
namespace {

/// From the bubble's holder: the middle of the bubble, and the speaker's mouth at the tip of its tail.
constexpr Vec2 kBubbleFromHolder{133, 75};
constexpr Vec2 kTailTip{204, -150};
/// How far right of the tail's tip the mouth is, so that the tail ends on the cheek.
constexpr float kMouthFromTail = 90;
constexpr float kBubbleTextWidth = 330;
/// The patients stand a little back, to leave the bubble room beside their faces.
constexpr float kPatientScale = 0.86F;
constexpr Vec2 kCardAt{0, 130};

/// The baby's words are his mum's: she stands where the bubble's tail ends, and he sits on a pouf below the bubble.
const Person& theoMum() {
    static const Person kMum{.name = "TheoMum",
                             .art = "people/cast/theo_mum",
                             .eyes = "blue",
                             .lashes = true,
                             .headScale = 0.95F,
                             .bodyScale = {1.1F, 1.15F}};
    return kMum;
}
constexpr Vec2 kBabyMouth{-200, -262};
constexpr float kBabyScale = 0.7F;

/// Where the speaker's mouth is, at the tip of the bubble's tail.
Vec2 mouthOf(int patient, const Person& speaker) {
    // A broad speaker stands a little closer to the bubble, to stay wholly on the narrowest screen.
    constexpr float kBodyHalfWidth = 216;
    const Vec2 mouth =
        FinalScreen::kPopupPositions.at(patient - 1) + kBubbleFromHolder + kTailTip + Vec2(kMouthFromTail, 0);
    const float reach = kBodyHalfWidth * speaker.bodyScale.x * kPatientScale;
    return {std::min(mouth.x, kCanvasSize.x / 2 - reach), mouth.y};
}

Figure addStanding(Node& place, const Person& person, Vec2 mouth) {
    addImage(place, {.art = "ward/farewell/floor_shadow",
                     .at = mouth - Vec2(0, feetDepth(person) * kPatientScale),
                     .scale = kPatientScale * person.bodyScale.x});
    const Figure figure = addFigure(place, person, mouth);
    figure.root.setScale(kPatientScale);
    figure.smile.node().show();
    return figure;
}

void addPatients(Node& canvas, FinalScreen& screen) {
    for (int number = 1; number <= kWardPatients; ++number) {
        const Person& person = patient(number);
        Node& place = addHidden(canvas, "Patient" + std::to_string(number));
        Image* talk = nullptr;
        if (number == 1) {
            talk = &addStanding(place, theoMum(), mouthOf(number, theoMum())).talk;
            addImage(place, {.art = "ward/farewell/pouf",
                             .at = kBabyMouth - Vec2(0, seatDepth(person) * kBabyScale),
                             .scale = kBabyScale});
            const Figure baby = addFigure(place, person, kBabyMouth);
            baby.root.setScale(kBabyScale);
            baby.smile.node().show();
        } else {
            talk = &addStanding(place, person, mouthOf(number, person)).talk;
        }
        talk->node().add<speakAnimScript>();
        screen.Characters.emplace_back(place);
        screen.mouthAnim.emplace_back(talk->node());
    }
}

void addSpeech(Node& canvas, FinalScreen& screen) {
    Node& holder = canvas.addChild("PopupPosition");
    screen.PopupPosition = holder;
    // The outer node is open from the start, so that playing its tween backwards closes the bubble.
    Node& outer = holder.addChild("TextPopup", kBubbleFromHolder);
    screen.TextPopup = outer.add<ScaleTween>(Vec2(0), Vec2(1), TweenTiming{.duration = 0.3s, .ease = Ease::OutBack});
    Node& bubble = addImage(outer, {.art = "ward/farewell/bubble", .name = "SpeechBubble", .scale = 0}).node();
    screen.popTween = bubble.add<ScaleTween>(Vec2(0), Vec2(1), TweenTiming{.duration = 0.4s, .ease = Ease::OutBack});
    screen.popTween->disable();
    auto& text =
        bubble.addChild("Popuptext", {0, 140})
            .add<Text>("", TextStyle{.size = 30, .width = kBubbleTextWidth, .align = Align::Left, .hangs = true});
    text.colour = kInk;
    screen.Popuptext = text;
}

Node& addDetail(Node& card, std::string name, const std::string& picture, const std::string& text) {
    Node& detail = addHidden(card, std::move(name), {-214, -92});
    sway(addImage(detail, {.art = picture}).node(), 5, 0.9s);
    addText(detail, {.text = text, .at = {178, 0}, .size = 40, .width = 190});
    return detail;
}

void addDetails(Node& card, FinalScreen& screen) {
    screen.Detail1 = addDetail(card, "Detail1", "ward/chart/germs", "No more germs!");
    Node& blood = addDetail(card, "Detail2", "ward/chart/blood_test", "");
    addText(blood, {.text = "Blood group", .at = {178, 38}, .size = 34});
    screen.bloodText =
        addText(blood, {.at = {178, -30}, .size = 72, .colour = kCoral, .outline = 5, .name = "BloodGroup"});
    screen.Detail2 = blood;
    addDetail(card, "BabyNote", "ward/farewell/rattle", "Happy baby!").setShown(StaticVariables::CharacterSelect == 1);
}

void addCongratulations(Node& canvas, FinalScreen& screen, SettingsCog& cog) {
    Node& root = addHidden(canvas, "CongratesScreen");
    screen.CongratesScreen = root;
    addWash(root, "Backdrop", {kInk.r, kInk.g, kInk.b, 0.55F}).acceptsTouches = true;
    // Behind the card, so that none of it lands on the faces or the writing.
    screen.particles = addEffect(root, "Confetti", {0, 0}, confetti()).node();

    Node& card = root.addChild("ReportCard", kCardAt);
    popIn(card);
    spin(addImage(card, {.art = "ui/popup/rays", .at = {14, 116}, .scale = 1.1F}).node(), 20s);
    addImage(card, {.art = "ward/farewell/report"}).acceptsTouches = true;
    for (int number = 1; number <= kWardPatients; ++number) {
        Node& portrait = addPortrait(card, patient(number), {14, 116}, 180);
        portrait.hide();
        screen.CharactersReportPopup.emplace_back(portrait);
    }
    screen.MaleTick1 = addImage(card, {.art = "ward/chart/boy", .at = {-212, 114}, .shown = false}).node();
    screen.FemaleTick2 = addImage(card, {.art = "ward/chart/girl", .at = {-212, 114}, .shown = false}).node();
    sway(addImage(card, {.art = "ward/farewell/seal", .at = {222, 106}}).node(), 6, 1.1s);
    addDetails(card, screen);

    addButton(root, {.name = "ReplayButton",
                     .icon = "ward/farewell/replay",
                     .base = "small_blue",
                     .at = kTopLeftButton,
                     .leavesLevel = true})
        .onClick(screen, &FinalScreen::customerTap);
    addNextButton(card, {222, -92}).onClick(cog, &SettingsCog::HomeButtonClick, std::string("SelectionScene"));
}

} // namespace

void buildFinalScreen(Node& root) {
    auto& screen = root.addChild("FinalScreen").add<FinalScreen>();
    Node& canvas = Canvas::create(root);
    addImage(canvas, {.art = "rooms/ward/waiting_room"});
    addPatients(canvas, screen);
    addSpeech(canvas, screen);

    Node& hud = Canvas::create(root, "Hud", kHudLayer);
    SettingsCog& cog = addWardCog(hud, "SelectionScene");
    addCongratulations(canvas, screen, cog);
    screen._switchNextScene = addSceneSwitcher(root);
}

} // namespace scenes
