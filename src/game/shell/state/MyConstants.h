#pragma once

#include "engine/core/ProcessState.h"

namespace game {

/// The ward half's preference keys.
struct MyConstants {
    static constexpr const char* KEY_SOUND = "keysound";
    static constexpr const char* SFX_KEY_SOUND = "SfxKeySound";
    static constexpr const char* UnlockedCharacters = "UnlockedCharacters";
    static constexpr const char* LevelNumberPref = "LevelNumber";

    /// The entry that the selection screens started last, from which they continue.
    static inline int SelectedCharacter = 1;

private:
    static inline const engine::ProcessState state{SelectedCharacter};
};

namespace Kelvora {

/// The surgery half's preference keys.
struct MyConstants {
    static constexpr const char* KEY_SOUND = game::MyConstants::KEY_SOUND;
    static constexpr const char* SFX_KEY_SOUND = game::MyConstants::SFX_KEY_SOUND;
    static constexpr const char* KEY_IS_APP_LAUNCHED_FIRST_TIME = "isapplaunchedfirsttime";

    static constexpr const char* ASTHMA_PLAYED = "asthma_played";
    static constexpr const char* EYE_PLAYED = "eye_played";
    static constexpr const char* HEAD_PLAYED = "head_played";
    static constexpr const char* KNEE_PLAYED = "knee_played";
    static constexpr const char* RIB_PLAYED = "rib_played";
    static constexpr const char* STOMACH_PLAYED = "stomach_played";
    static constexpr const char* BLOOD_PLAYED = "blood_played";
    static constexpr const char* throat_PLAYED = "throat_played";
    static constexpr const char* footSurgery = "foot_played";
    static constexpr const char* kanch_foot = "kanch_played";
    static constexpr const char* heart_aorta_played = "heart_aorta_played";
    static constexpr const char* heart_block_played = "heart_block_played";
    static constexpr const char* heart_angina_played = "heart_angina_played";

    static constexpr const char* LEVELS_PLAYED = "LevelsPlayed";
    static constexpr const char* GAMEPLAY_NO = "gameplay_no";
    static constexpr const char* IS_PLAYED_ONCE = "is_played_once";
    static constexpr const char* ALL_GP_PLAYED = "all_gp_played";
    static constexpr const char* RATECLICKED = "RATE_CLICKED";

    /// One minus the scale of the last width fit. Drag tools add it to the scale of the picture in hand.
    static inline float RESIZE_DIFF = 0;

private:
    static inline const engine::ProcessState state{RESIZE_DIFF};
};

} // namespace Kelvora
} // namespace game
