#include "game/surgery/frame/Hub.h"
#include "game/surgery/frame/OperationEnd.h"
#include "game/surgery/kneerib/ToolHint.h"
#include "scenes/pieces/Cast.h"
#include "scenes/pieces/Hints.h"
#include "scenes/pieces/Hud.h"
#include "scenes/pieces/Motion.h"
#include "scenes/pieces/Popups.h"
#include "scenes/surgery/SurgeryScenes.h"

namespace scenes {
namespace {

using namespace game::Kelvora;

/// Who each of the hub's patients is, which operation they need and its icon.
struct HubCase {
    int cast;
    const char* scene;
    const char* icon;
};

constexpr std::array<HubCase, kHubPatients> kCases{{
    {3, "Eye", "eye"},
    {4, "Asthma", "asthma"},
    {8, "Face", "face"},
    {2, "Knee", "knee"},
    {1, "Ribcage", "rib"},
    {5, "Stomach", "stomach"},
    {6, "BloodCount", "blood"},
    {7, "Throat", "throat"},
}};

constexpr Vec2 kDoorsAt{0, -0.23F};
constexpr float kDoorLeafX = 0.78F;
constexpr Vec2 kAmbulanceFrom{8, -3.1F};
constexpr Vec2 kStretcherAt{0, -1.55F};
constexpr float kStretcherStartScale = 0;
/// The card is a popup: it keeps to the upper part of the screen, clear of the big banner at the bottom and of the
/// banner at the top, so it stands a little smaller. Its close button keeps its full size.
constexpr Vec2 kCardAt{0, 175};
constexpr float kCardScale = 0.8F;
/// The patients seen so far, two to a row: the bar stands between the home button and the big banner, which stays up
/// after an operation.
constexpr Vec2 kSideBarIn{-245, 165};
constexpr Vec2 kSideBarOut{-640, 165};
constexpr int kSideBarColumns = 2;
constexpr Vec2 kSideBarStep{118, 112};

/// The place of one of `count` in a row, counted from the middle of the row.
float centred(int index, int count) { return static_cast<float>(index) - static_cast<float>(count - 1) / 2; }

std::string art(const std::string& picture) { return "surgery/hub/" + picture; }

Sprite& addHubSprite(Node& parent, const std::string& picture, Vec2 at, int order, const std::string& name = {}) {
    return addSprite(parent, {.art = art(picture), .at = at, .name = name.empty() ? picture : name, .order = order});
}

void addEntrance(Node& root, SelectionAnimation& arrival) {
    addHubSprite(root, "entrance", {0, 0}, 0, "Entrance");
    Node& doors = root.addChild("Doors", kDoorsAt);
    addHubSprite(doors, "door_leaf", {-kDoorLeafX, 0}, 1, "LeftDoor");
    addHubSprite(doors, "door_leaf", {kDoorLeafX, 0}, 1, "RightDoor");
    arrival.doors = doors;
    addHubSprite(root, "entrance_front", {0, 0}, 2, "EntranceFront");
    for (const float side : {-1.F, 1.F}) addHubSprite(root, "door_light", {side * 1.9F, 2.35F}, 3, "DoorLamp");
    arrival.light1 = addHubSprite(root, "door_light_glow", {-1.9F, 2.35F}, 4, "Light1");
    arrival.light2 = addHubSprite(root, "door_light_glow", {1.9F, 2.35F}, 4, "Light2");
    arrival.light2->disable();
}

void addAmbulance(Node& root, SelectionAnimation& arrival) {
    Sprite& van = addHubSprite(root, "ambulance", kAmbulanceFrom, 20, "Ambulance");
    for (const float x : {-0.78F, 0.81F}) {
        Node& wheel = addHubSprite(van.node(), "wheel", {x, -0.28F}, 21, "Wheel").node();
        wheel.add<AngleTween>(0.F, 360.F, TweenTiming{.duration = 0.6s, .loop = Loop::Repeat});
    }
    addHubSprite(van.node(), "beacon", {-0.35F, 1.72F}, 21, "Beacon").disable();
    Sprite& open = addHubSprite(van.node(), "ambulance_open", {0, 0}, 20, "AmbulanceOpen");
    open.disable();
    arrival.ambulance = van.node();
    arrival.ambulance_open = open;
}

SelectionPopupClicked& addStretcher(Node& root, SelectionAnimation& arrival) {
    Node& stretcher = root.addChild("Strecher", kStretcherAt);
    stretcher.add<Sprite>(art("stretcher")).order = 30;
    stretcher.add<Collider>(Vec2{3.6F, 3.4F}, Vec2{0, 1.2F});
    stretcher.setScale(kStretcherStartScale);
    for (const HubCase& hubCase : kCases) {
        Node& rider = addAmongSprites(stretcher, "Patient", {0, 0.05F}, 31, [&](Node& inside) {
            addPortrait(inside, patient(hubCase.cast), {0, 215}, 300);
            addImage(inside, {.art = art("blanket"), .at = {0, 20}});
        });
        rider.hide();
    }
    arrival.strecher = stretcher;
    return stretcher.add<SelectionPopupClicked>();
}

void addCards(Node& canvas, SelectionManager& cards) {
    // The cards among themselves: the one opened last lies on top.
    Node& stack = canvas.addChild("CardStack");
    for (int number = 0; number < kHubPatients; ++number) {
        const HubCase& hubCase = kCases.at(number);
        Node& mount = stack.addChild(fmt::format("CardMount{}", number), kCardAt);
        mount.setScale(kCardScale);
        Node& card = addHidden(mount, fmt::format("Card{}", number));
        card.setScale(0);
        // Drawn as the menu's patient cards are: in the patient's colour, with a name tag.
        const Person& person = patient(hubCase.cast);
        Node& face = addImage(card, {.art = "ui/levels/card", .name = "CardFace", .colour = person.colour}).node();
        addImage(face, {.art = "ui/levels/card_light"});
        addPortrait(face, person, {0, 110}, 300);
        addImage(face, {.art = std::string("ui/levels/") + hubCase.icon, .at = {0, -140}, .scale = 1.3F});
        Node& tag = addImage(face, {.art = "ui/levels/name_tag", .at = {-20, 330}}).node();
        addText(tag, {.text = person.name, .at = {20, 2}, .size = 48});
        addButton(card, {.name = "PlayCard", .icon = "play", .base = "big_green", .at = {0, -330}})
            .onClick(cards, &SelectionManager::PlayClicked, number);
        addButton(
            card,
            {.name = "CloseCard", .icon = "close", .base = "small_red", .at = {190, 330}, .scale = 1 / kCardScale})
            .onClick(cards, &SelectionManager::ClosePopup, number);
        cards.zoomPopups.emplace_back(card);
        cards.Scenes.emplace_back(hubCase.scene);
    }
}

/// A hand on the patient who has just arrived, from the moment the stretcher stands at full size until a card opens.
void addPatientHint(Node& canvas, SelectionPopupClicked& tap, SelectionManager& cards) {
    constexpr Vec2 kOnTheFace{0, 50};
    constexpr float kArrived = 0.95F;
    auto& shows = canvas.addChild("PatientHintShows").add<ToolHint>();
    shows.hint = addTapHint(canvas, kOnTheFace, "PatientTapHint");
    const Ref<SelectionPopupClicked> patient = tap;
    const Ref<SelectionManager> manager = cards;
    shows.waiting = [patient, manager] {
        if (!patient || !manager || patient->isClickable || patient->node().scale.x < kArrived) return false;
        return std::ranges::none_of(manager->zoomPopups,
                                    [](const Ref<Node>& card) { return card && card->isShown() && card->scale.x > 0; });
    };
}

void addSideBar(Node& canvas, SelectionAnimation& arrival, SelectionManager& cards) {
    Node& bar = canvas.addChild("SideBar", kSideBarOut);
    addImage(bar, {.art = art("side_bar")});
    arrival.sideBar =
        bar.add<PositionTween>(kSideBarOut, kSideBarIn, TweenTiming{.duration = 0.5s, .ease = Ease::OutBack});
    arrival.sideBar->disable();
    for (int number = 0; number < kHubPatients; ++number) {
        const Vec2 at{centred(number % kSideBarColumns, kSideBarColumns) * kSideBarStep.x,
                      -centred(number / kSideBarColumns, kHubPatients / kSideBarColumns) * kSideBarStep.y};
        Button& item = addButton(bar, {.name = fmt::format("Replay{}", number),
                                       .icon = std::string("ui/levels/") + kCases.at(number).icon,
                                       .base = "small_blue",
                                       .at = at,
                                       .scale = 0.95F});
        item.onClick(cards, &SelectionManager::LoadSpecificGP, number);
        item.node().hide();
        arrival.sideBarItems.emplace_back(item.node());
    }
}

/// The cog, with its home and music buttons sliding out to the left, and the two further ways that its script serves:
/// home to the menu at once, and the rate page under it.
void addSettings(Node& canvas) {
    SettingsCog& cog = addSurgeryCog(canvas, "MainMenu", kTopRightButton);
    addButton(canvas, {.name = "HomeButton", .icon = "home", .at = kTopLeftButton, .leavesLevel = true})
        .onClick(cog, &SettingsCog::Mainmenu);
    // Under the cog, on the wall between the lamp and the windows.
    constexpr Vec2 kRateAt{kTopRightButton.x, 180};
    addButton(canvas, {.name = "RateButton", .icon = "star", .at = kRateAt})
        .onClick(cog, &SettingsCog::RateButtonClick);
}

} // namespace

void buildSurgeryHub(Node& root) {
    auto& arrival = root.addChild("Arrival").add<SelectionAnimation>();
    auto& cards = root.addChild("Cards").add<SelectionManager>();
    addEntrance(root, arrival);
    addAmbulance(root, arrival);
    SelectionPopupClicked& tap = addStretcher(root, arrival);
    tap.sm = cards;

    Node& canvas = Canvas::create(root, "Hud", kHudLayer);
    // Between the way home and the cog.
    Node& plate = addImage(canvas, {.art = art("timer_plate"), .at = {0, kTopRowY}, .name = "TimerPlate"}).node();
    arrival.timerText = addText(plate, {.text = "", .size = 56, .name = "Timer"});
    addSettings(canvas);
    addSideBar(canvas, arrival, cards);
    addPatientHint(canvas, tap, cards);
    addCards(canvas, cards);
    addRatePopup(canvas);
    cards.LoadingScreen = addLoadingPanel(canvas);
    addSurgeryFade(root);
}

} // namespace scenes
