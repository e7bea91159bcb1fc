#include "game/surgery/frame/Hub.h"
#include "game/surgery/frame/OperationEnd.h"
#include "game/surgery/frame/WaitingHint.h"
#include "scenes/pieces/Cast.h"
#include "scenes/pieces/Hints.h"
#include "scenes/pieces/Hud.h"
#include "scenes/pieces/Motion.h"
#include "scenes/pieces/Popups.h"
#include "scenes/surgery/SurgeryScenes.h"

namespace scenes {
namespace {

using namespace game::Kelvora;

/// How a patient arrives: in their own clothes, which the operation's opening tap changes for the gown, or already in
/// the gown of an operation that opens without that tap.
enum class Arrives { Dressed, InGown };

/// Who each of the hub's patients is, which operation they need and its icon.
struct HubCase {
    int cast;
    const char* scene;
    const char* icon;
    Arrives arrives = Arrives::Dressed;
};

/// The patients whom the operations show, so that a card names the patient whom its operation then treats, dressed
/// as it first shows them.
constexpr std::array<HubCase, kHubPatients> kCases{{
    {3, "Eye", "eye", Arrives::InGown},
    {4, "Asthma", "asthma"},
    {8, "Face", "face", Arrives::InGown},
    {4, "Knee", "knee"},
    {5, "Ribcage", "rib"},
    {5, "Stomach", "stomach"},
    {6, "BloodCount", "blood", Arrives::InGown},
    {7, "Throat", "throat"},
}};

/// The ambulance's wheels and the stretcher's stand on the ground, just clear of the big banner on the shortest
/// screen, which stays up from the way in.
constexpr float kGroundY = -115 / kCanvasPerWorldUnit;
/// The doorway's middle, and its leaves, shut.
constexpr Vec2 kDoorsAt{0, 95 / kCanvasPerWorldUnit};
constexpr float kDoorLeafX = 95 / kCanvasPerWorldUnit;
constexpr Vec2 kDoorLampAt{250 / kCanvasPerWorldUnit, 200 / kCanvasPerWorldUnit};
/// The ambulance waits off the screen to the right and backs up to x 0, its back end by the stretcher. Its pictures
/// have their pivot on the ground under that end.
constexpr Vec2 kAmbulanceFrom{8, kGroundY};
constexpr std::array<Vec2, 2> kWheelsAt{
    {{70 / kCanvasPerWorldUnit, 34 / kCanvasPerWorldUnit}, {250 / kCanvasPerWorldUnit, 34 / kCanvasPerWorldUnit}}};
constexpr Vec2 kBeaconAt{110 / kCanvasPerWorldUnit, 224 / kCanvasPerWorldUnit};
/// The stretcher stands beside the ambulance's back end; it grows from the ground.
constexpr Vec2 kStretcherAt{-205 / kCanvasPerWorldUnit, kGroundY};
constexpr float kStretcherStartScale = 0;
/// Where the patient's mouth is on the stretcher, and how large they lie there, in canvas units.
constexpr Vec2 kRiderMouth{55, 226};
constexpr float kRiderScale = 0.42F;
/// A tap anywhere on the patient or the stretcher, in world units around its pivot.
constexpr Vec2 kStretcherTouch{2.2F, 2.7F};
/// The patient's face, in the hud's units.
constexpr Vec2 kOnTheFace{-150, 140};
/// The card opens to the right, over the ambulance and the doorway: clear of the patient on the stretcher, the side
/// bar, the timer and both banners.
constexpr Vec2 kCardAt{150, 150};
/// On the card: the photo, name, operation, Play and close buttons.
constexpr Vec2 kPhotoAt{0, 110};
constexpr float kPhotoSize = 224;
constexpr Vec2 kNameAt{0, -66};
constexpr Vec2 kBadgeAt{-100, -196};
constexpr Vec2 kPlayAt{95, -196};
constexpr Vec2 kCloseAt{170, 255};
/// So that the close button, on the card at its open scale, still takes touches over a small button's size.
constexpr float kCloseScale = 1.12F;
/// The patients seen so far, two to a row, between the home button and the big banner.
constexpr Vec2 kSideBarIn{-232, 140};
constexpr Vec2 kSideBarOut{-640, 140};
constexpr int kSideBarColumns = 2;
constexpr Vec2 kSideBarStep{114, 122};
/// A badge of the level list, inside a small button's base.
constexpr float kBadgeOnButton = 0.62F;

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
    for (const float side : {-1.F, 1.F}) addHubSprite(root, "door_light", kDoorLampAt * Vec2(side, 1), 3, "DoorLamp");
    arrival.light1 = addHubSprite(root, "door_light_glow", kDoorLampAt * Vec2(-1, 1), 4, "Light1");
    arrival.light2 = addHubSprite(root, "door_light_glow", kDoorLampAt, 4, "Light2");
    arrival.light2->disable();
}

void addAmbulance(Node& root, SelectionAnimation& arrival) {
    Sprite& van = addHubSprite(root, "ambulance", kAmbulanceFrom, 20, "Ambulance");
    for (const Vec2 at : kWheelsAt) {
        Node& wheel = addHubSprite(van.node(), "wheel", at, 21, "Wheel").node();
        // Backing up, to the left.
        wheel.add<AngleTween>(0.F, 360.F, TweenTiming{.duration = 0.6s, .loop = Loop::Repeat});
    }
    addHubSprite(van.node(), "beacon", kBeaconAt, 21, "Beacon").disable();
    Sprite& open = addHubSprite(van.node(), "ambulance_open", {0, 0}, 20, "AmbulanceOpen");
    open.disable();
    arrival.ambulance = van.node();
    arrival.ambulance_open = open;
}

SelectionPopupClicked& addStretcher(Node& root, SelectionAnimation& arrival) {
    Node& stretcher = root.addChild("Strecher", kStretcherAt);
    stretcher.add<Sprite>(art("stretcher")).order = 30;
    stretcher.add<Collider>(kStretcherTouch, Vec2{0, kStretcherTouch.y / 2});
    stretcher.setScale(kStretcherStartScale);
    for (const HubCase& hubCase : kCases) {
        Node& rider = addAmongSprites(stretcher, "Patient", {0, 0}, 31, [&](Node& inside) {
            Node& lying = inside.addChild("LyingBack", kRiderMouth);
            lying.setScale(kRiderScale);
            addLyingBack(lying, patient(hubCase.cast), {0, 0},
                         hubCase.arrives == Arrives::InGown ? "_resting_gowned" : "_resting");
        });
        rider.hide();
        // Only the patient who is due arrives in this visit: the others are never seen on the stretcher.
        rider.setPicturesOnlyWhileShown(&hubCase != &kCases.at(Kelvora::storedHubPatient()));
    }
    arrival.strecher = stretcher;
    return stretcher.add<SelectionPopupClicked>();
}

/// A hand on the open card's Play button, for as long as the card stands open.
void addPlayHint(Node& card) {
    constexpr float kOpen = 0.8F;
    auto& shows = card.addChild("PlayHintShows").add<WaitingHint>();
    shows.hint = addTapHint(card, kPlayAt, "PlayHint");
    const Ref<Node> open = card;
    shows.waiting = [open] { return open && open->isShown() && open->scale.x > kOpen; };
}

void addCards(Node& canvas, SelectionManager& cards) {
    // The cards among themselves: the one opened last lies on top.
    Node& stack = canvas.addChild("CardStack");
    for (int number = 0; number < kHubPatients; ++number) {
        const HubCase& hubCase = kCases.at(number);
        Node& mount = stack.addChild(fmt::format("CardMount{}", number), kCardAt);
        Node& card = addHidden(mount, fmt::format("Card{}", number));
        card.setScale(0);
        // The patient's chart on a clipboard in their colour: their photo, their name and their operation.
        const Person& person = patient(hubCase.cast);
        Node& face = addImage(card, {.art = art("chart"), .name = "CardFace", .colour = person.colour}).node();
        addImage(face, {.art = art("chart_paper")});
        addImage(face, {.art = art("photo"), .at = kPhotoAt, .colour = person.colour});
        addPortrait(face, person, kPhotoAt, kPhotoSize);
        addImage(face, {.art = art("photo_light"), .at = kPhotoAt});
        Node& tag = addImage(face, {.art = "ui/levels/name_tag", .at = kNameAt, .scale = 0.92F}).node();
        addText(tag, {.text = person.name, .at = {20, 2}, .size = 48});
        addImage(face, {.art = art("badge_plate"), .at = kBadgeAt});
        addImage(face, {.art = std::string("ui/levels/") + hubCase.icon, .at = kBadgeAt, .scale = 0.82F});
        addButton(card, {.name = "PlayCard", .icon = "play", .base = "big_green", .at = kPlayAt})
            .onClick(cards, &SelectionManager::PlayClicked, number);
        addButton(card,
                  {.name = "CloseCard", .icon = "close", .base = "small_red", .at = kCloseAt, .scale = kCloseScale})
            .onClick(cards, &SelectionManager::ClosePopup, number);
        addPlayHint(card);
        cards.zoomPopups.emplace_back(card);
        cards.Scenes.emplace_back(hubCase.scene);
    }
}

/// A hand on the patient who has just arrived, from the moment the stretcher stands at full size until a card opens.
void addPatientHint(Node& canvas, SelectionPopupClicked& tap, SelectionManager& cards) {
    constexpr float kArrived = 0.95F;
    auto& shows = canvas.addChild("PatientHintShows").add<WaitingHint>();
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
                                       .at = at});
        item.node().descendant("Icon").setScale(kBadgeOnButton);
        item.onClick(cards, &SelectionManager::LoadSpecificGP, number);
        item.node().hide();
        arrival.sideBarItems.emplace_back(item.node());
    }
}

/// The cog, with its home and music buttons sliding out to the left, and the two further ways that its script serves:
/// home to the menu at once, and the rate page under it.
void addSettings(Node& canvas) {
    SettingsCog& cog = addSurgeryCog(canvas, "MainMenu", kTopRightButton);
    // The star under the cog, on the wall between the lamp and the windows.
    addCogShortcuts(canvas, cog, kTopLeftButton, {kTopRightButton.x, 180});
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
