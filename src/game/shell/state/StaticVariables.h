#pragma once

#include "engine/core/ProcessState.h"

#include <string>

namespace game {

/// What the ward half remembers from scene to scene.
struct StaticVariables {
    /// The patient being served: 1 to 5 in the ward, 1 to 3 in the blood-draw run.
    static inline int CharacterSelect = 1;
    /// The choice as it was made, before blood-draw patients were renumbered. Analytics reports it.
    static inline int CharacterSelectAsli = 0;
    /// Flips with every patient: true for the arm and the germ hunt, false for the wrist and the blood-group test.
    static inline bool sceneTypeBool = false;
    /// The selection screen is to start the next entry without waiting for a choice.
    static inline bool cameAfterLevelEnd = false;
    static inline std::string BloodType;

    // The steps of the blood-draw run.
    static inline bool beltStretchEnable = false;
    static inline bool beltShrinkEnable = false;
    static inline float CottonAlpha = 0;
    static inline bool handPress = false;
    static inline bool injHandleBool = false;
    static inline bool BloodTestBool = false;
    static inline bool SyrengeMoveOut = false;
    static inline bool VeinHide = false;

    static void resetAllVariables() {
        beltStretchEnable = handPress = injHandleBool = BloodTestBool = SyrengeMoveOut = VeinHide = false;
        CottonAlpha = 0;
        CharacterSelect = 1;
    }

private:
    static inline const engine::ProcessState state{
        CharacterSelect,   CharacterSelectAsli, sceneTypeBool, cameAfterLevelEnd, BloodType,
        beltStretchEnable, beltShrinkEnable,    CottonAlpha,   handPress,         injHandleBool,
        BloodTestBool,     SyrengeMoveOut,      VeinHide};
};

namespace Kelvora {

struct StaticVariables {
    /// The level that the surgery half reports to analytics.
    static constexpr int LevelNumber = 1;
};

} // namespace Kelvora
} // namespace game
