#include "autoplay/Routes.h"

#include "game/shell/state/Progress.h"

namespace autoplay {
namespace {

void require(bool condition, const char* failure) {
    if (!condition) throw std::runtime_error(failure);
}

void openLevelList(Player& player) {
    openMenu(player);
    player.navigate({{"play", tap(at("PlayButton")), sceneEnds()}});
}

void choose(Player& player, int entry) {
    player.navigate({{"choose", tap(at(fmt::format("Level{}", entry))), sceneEnds()}});
}

/// From the level's first scene until the level list has moved on.
void finish(Player& player, int entry) {
    while (world().scenes.currentName() != "SelectionScene") player.playScene();
    if (entry == kLevelCount) return;
    require(unlockedCount() > entry, "the next entry was not unlocked");
    player.navigate({{"next entry", watch(), [entry] { return levelPosition() == entry; }}});
}

} // namespace

/// A fresh install first asks the grown-ups whether ads may be picked for them.
void openMenu(Player& player) {
    player.navigate({{"consent", tap(at("ConsentYes")), hidden("ConsentDialog")}, {"splash", watch(), sceneEnds()}});
}

void playEntry(Player& player, int entry, bool secondVariant) {
    openLevelList(player);
    choose(player, entry);
    if (secondVariant) {
        // The variant flips with every patient who is started, so start this one twice.
        require(world().scenes.currentName() == "CharacterDetail", "only ward patients have a second variant");
        player.navigate({{"settings", tap(at("CogButton"), 1s), touchable(at("CogHomeButton"))},
                         {"home", tap(at("CogHomeButton")), sceneEnds()}});
        choose(player, entry);
    }
    finish(player, entry);
}

void playAll(Player& player) {
    openLevelList(player);
    choose(player, 1);
    for (int entry = 1; entry <= kLevelCount; ++entry) {
        finish(player, entry);
        if (entry < kLevelCount) player.navigate({{"next entry", watch(), sceneEnds()}});
    }
}

} // namespace autoplay
