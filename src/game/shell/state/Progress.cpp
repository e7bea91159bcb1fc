/*
 * Reads the player's place in the level list, unlocks the next entry and reports levels to
 * analytics. Both readers clamp what is stored, so applyUnlockRule works on values inside the
 * list. The two public reports differ only in the level name that they pass to reportLevel.
 */
#include "game/shell/state/Progress.h"

#include "game/Prelude.h"
#include "game/shell/state/MyConstants.h"
#include "game/shell/state/StaticVariables.h"

#include <algorithm>

namespace game {

int levelPosition() { return std::clamp(preferences().getInt(MyConstants::LevelNumberPref), 0, kLastPosition); }

int unlockedCount() { return std::clamp(preferences().getInt(MyConstants::UnlockedCharacters, 1), 1, kLevelCount); }

void applyUnlockRule() {
    const int unlocked = unlockedCount();
    const int position = levelPosition();
    log::debug("finished position {} with {} unlocked", position, unlocked);
    // The position counts from 0 and the unlocked entries from 1. Position 3 with 4 unlocked is
    // the newest entry and gives 5; a second call compares 5 with 4 and returns. The last position
    // has nothing after it to unlock.
    if (unlocked != position + 1 || position == kLastPosition) return;
    preferences().setInt(MyConstants::UnlockedCharacters, unlocked + 1);
    log::debug("position {} leaves {} unlocked", position, unlocked + 1);
}

namespace {

void reportLevel(const std::string& stage, const std::string& level) {
    log::debug("LevelProgression ___ {} ___ {}", stage, level);
    try {
        world().host.analytics.record("LevelProgression", stage, level);
    } catch (const std::exception& error) {
        // Analytics never stands in the way of the game.
        log::debug("analytics failed: {}", error.what());
    }
}

} // namespace

void reportPatientLevel(const std::string& stage) {
    reportLevel(stage, fmt::format("LevelsCharacter{}", StaticVariables::CharacterSelectAsli));
}

void reportOperationLevel(const std::string& stage) {
    reportLevel(stage, fmt::format("Level{}", Kelvora::StaticVariables::LevelNumber));
}

} // namespace game
