#include "autoplay/Routes.h"

#include "game/shell/sound/SoundController.h"
#include "game/shell/state/MyConstants.h"
#include "game/shell/state/MyUtils.h"
#include "game/shell/state/Progress.h"
#include "game/shell/state/StaticVariables.h"
#include "game/surgery/frame/Hub.h"
#include "game/surgery/frame/OperationEnd.h"

namespace autoplay {
namespace {

void require(bool condition, const char* failure) {
    if (!condition) throw std::runtime_error(failure);
}

void openLevelList(Player& player) {
    openMenu(player);
    player.navigate({{"play", tap(at("PlayButton")), sceneEnds()}});
}

bool isCarousel() { return findNode("Carousel") != nullptr; }

/// The carousel's button for a patient, on that patient's card.
Spot chooseButton(int patient) {
    return {[patient]() -> Node* {
        Node* card = findNode(fmt::format("Card{}", patient));
        return card ? &card->descendant("ChooseButton") : nullptr;
    }};
}

/// In the middle, whether locked or not.
Condition cardShown(int patient) {
    return [patient] {
        const Node* card = findNode(fmt::format("Card{}", patient));
        return card && card->position.x == 0;
    };
}

/// Brings the patient's card to the middle with the arrows.
void browseTo(Player& player, int patient) {
    player.navigate({{"browse", watch(), [] { return findNode("Card1")->position.x == 0; }}});
    for (int shown = 1; shown < patient; ++shown)
        player.navigate({{"right", tap(at("RightButton"), 1.2s), cardShown(shown + 1)}});
}

void choose(Player& player, int entry) {
    if (!isCarousel()) return player.navigate({{"choose", tap(at(fmt::format("Level{}", entry))), sceneEnds()}});
    const int patient = kLevelTable.at(entry - 1);
    require(patient < kFirstSurgeryValue, "the carousel has no operations");
    browseTo(player, patient);
    player.navigate({{"choose", tap(chooseButton(patient)), sceneEnds()}});
}

/// From the level's first scene until the level list has moved on.
void finish(Player& player, int entry) {
    while (world().scenes.currentName() != "SelectionScene") player.playScene();
    // The carousel starts its next patient without a word, and keeps no place in the list.
    if (entry == kLevelCount || isCarousel()) return;
    require(unlockedCount() > entry, "the next entry was not unlocked");
    player.navigate({{"next entry", watch(), [entry] { return levelPosition() == entry; }}});
}

Condition musicIs(bool on) {
    return [on] { return MyUtils::GetBool(MyConstants::KEY_SOUND) == on; };
}

/// Out with the cog's buttons, the music off and on again, and back in.
void tryTheCog(Player& player) {
    player.navigate({
        {"open the cog", tap(at("CogButton"), 1s), touchable(at("MusicButton"))},
        {"music off", tap(at("MusicButton"), 1s), musicIs(false)},
        {"music on", tap(at("MusicButton"), 1s), musicIs(true)},
        {"close the cog", tap(at("CogButton"), 1s), std::not_fn(touchable(at("MusicButton")))},
    });
}

bool timeRuns() { return world().clock.timeScale == 1; }

/// From the splash into the entry's first scene.
void startEntry(Player& player, int entry, bool secondVariant) {
    openLevelList(player);
    choose(player, entry);
    if (secondVariant) {
        // The variant flips with every patient who is started, so start this one twice.
        require(world().scenes.currentName() == "CharacterDetail", "only ward patients have a second variant");
        player.navigate({{"settings", tap(at("CogButton"), 1s), touchable(at("CogHomeButton"))},
                         {"home", tap(at("CogHomeButton")), sceneEnds()}});
        choose(player, entry);
    }
}

/// The buttons on the way back to the level list: a popup's own before the one that opens it. Last, the button that
/// closes a step's popup, which may come up over the pause button while the way home is under way.
constexpr std::array kWayHome{"HomeButton",    "CogHomeButton", "PauseButton", "CogButton",
                              "SettingButton", "PlayButton",    "NextButton"};
/// Enough for every patient of the hub and a few replays of each.
constexpr int kMostHubVisits = 4 * Kelvora::kHubPatients;
/// How often a scene with no way home is looked at again.
constexpr Seconds kWayHomeLookout = 1s;

/// The first button on the way home that can be touched.
Spot wayHome() {
    return {[]() -> Node* {
        for (const char* name : kWayHome)
            if (const Spot button = at(name); button.isTouchable()) return button.node();
        return nullptr;
    }};
}

bool hasWayHome() {
    return std::ranges::any_of(kWayHome, [](const char* name) { return findNode(name) != nullptr; });
}

/// The entries up to `last` whose scenes the game has.
std::vector<int> playableEntries(int last) {
    std::vector<int> playable;
    for (int entry = 1; entry <= last; ++entry)
        if (const int patient = kLevelTable.at(entry - 1);
            patient < kFirstSurgeryValue || world().scenes.has(patient + kSurgerySceneOffset))
            playable.push_back(entry);
    return playable;
}

} // namespace

void tourShell(Player& player) {
    openMenu(player);
    tryTheCog(player);
    player.navigate({
        {"exit", tap(at("ExitButton")), touchable(at("NoButton"))},
        {"stay", tap(at("NoButton")), [] { return !findNode("ExitPopup") && timeRuns(); }},
        {"play", tap(at("PlayButton")), sceneEnds()},
    });
    if (isCarousel()) {
        // Only the first card is open on a fresh install: look at the next one, and come back.
        browseTo(player, 2);
        player.navigate(
            {{"left", tap(at("LeftButton"), 1.2s), cardShown(1)}, {"choose", tap(chooseButton(1)), sceneEnds()}});
    } else {
        choose(player, 1);
    }
    player.navigate({{"read the chart", tap(at("NextButton")), sceneEnds()}});
    require(world().scenes.currentName() == "GamePlay1", "the chart did not lead to the first level");
    player.navigate({
        {"pause", tap(at("PauseButton")), touchable(at("ResumeButton"))},
        {"resume", tap(at("ResumeButton")), [] { return !findNode("PausePopup") && timeRuns(); }},
        {"pause again", tap(at("PauseButton")), touchable(at("HomeButton"))},
        {"home", tap(at("HomeButton")), sceneEnds()},
    });
    require(world().scenes.currentName() == "SelectionScene" && timeRuns(), "home did not lead back with time running");
}

/// A fresh install first asks the grown-ups whether ads may be picked for them.
void openMenu(Player& player) {
    player.navigate({{"consent", tap(at("ConsentYes")), hidden("ConsentDialog")}, {"splash", watch(), sceneEnds()}});
}

void playEntry(Player& player, int entry, bool secondVariant) {
    startEntry(player, entry, secondVariant);
    finish(player, entry);
}

void leaveMidway(Player& player, const Detour& detour) {
    startEntry(player, detour.entry, detour.secondVariant);
    player.interruptAfter(static_cast<std::uint64_t>(detour.after / kFrameTime));
    for (bool left = false; !left;) {
        try {
            // Finished before the moment came: the list goes on to the next entry by itself, as ever.
            finish(player, detour.entry);
            return player.interruptAfter(std::nullopt);
        } catch (const Interrupted&) {
            // Back at the list already, the level is over. A scene with no way out is played on, and left as soon
            // as there is one.
            const bool isOver = world().scenes.currentName() == "SelectionScene";
            left = !isOver && hasWayHome();
            if (!left && !isOver) player.interruptAfter(static_cast<std::uint64_t>(kWayHomeLookout / kFrameTime));
        }
    }
    player.letGo();
    // The level may go on to its next scene just as the way home is taken: then the way home is taken from there.
    while (world().scenes.currentName() != "SelectionScene")
        player.navigate({{"back to the list", tap(wayHome(), 1s),
                          [] { return world().scenes.currentName() == "SelectionScene"; }}});
    const std::vector<int> playable = playableEntries(detour.entry);
    choose(player, playable.at(static_cast<std::size_t>(detour.next * static_cast<float>(playable.size()))));
    while (world().scenes.currentName() != "SelectionScene") player.playScene();
}

void playAll(Player& player) {
    openLevelList(player);
    choose(player, 1);
    for (int entry = 1; entry <= kLevelCount; ++entry) {
        finish(player, entry);
        if (entry < kLevelCount) player.navigate({{"next entry", watch(), sceneEnds()}});
    }
}

void playHub(Player& player) {
    using Kelvora::storedHubPatient;
    openMenu(player);
    player.navigate({{"hub", tap(at("HubButton")), sceneEnds()}});
    // A child may reopen a card from the side bar and replay that patient: the ambulance then still waits with the
    // next one. Each replay is one more visit, up to a bound that only a hub that never moves on would reach.
    for (int visits = 0; visits < kMostHubVisits; ++visits) {
        require(world().scenes.currentName() == "SurgeryHub", "the hub did not come back");
        const int arriving = storedHubPatient();
        const std::vector<std::string> operations =
            Ref<Kelvora::SelectionManager>(findComponent<Kelvora::SelectionManager>())->Scenes;
        require(world().scenes.has(operations.at(arriving)), "the hub offers an operation that the game lacks");
        player.playScene();
        const auto played = std::ranges::find(operations, world().scenes.currentName()) - operations.begin();
        require(played < std::ssize(operations), "the hub led to no operation");
        require(played <= arriving, "the hub brought a patient who had not come yet");
        while (world().scenes.currentName() != "SurgeryHub") player.playScene();
        if (played < arriving) {
            require(storedHubPatient() == arriving, "a replay sent the ambulance back");
        } else if (arriving == Kelvora::kHubPatients - 1) {
            return require(Kelvora::MyUtils::GetBool(Kelvora::MyConstants::ALL_GP_PLAYED),
                           "the last patient did not end the round");
        } else {
            require(storedHubPatient() == arriving + 1, "the hub did not move on to the next patient");
        }
    }
    throw std::runtime_error("the hub kept bringing the same patients");
}

} // namespace autoplay
