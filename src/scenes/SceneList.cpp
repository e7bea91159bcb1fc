#include "scenes/SceneList.h"

#include "scenes/shell/ShellScenes.h"
#include "scenes/surgery/SurgeryScenes.h"
#include "scenes/ward/WardScenes.h"

namespace scenes {

engine::SceneList sceneList(const Variants& variants) {
    return {
        {kSplashIndex, "Splash", variants.wardSplash ? buildWardSplash : buildSurgerySplash},
        {1, "MainMenu", buildMainMenu},
        {kSelectionIndex, "SelectionScene", variants.carousel ? buildCarousel : buildLevelList},
        {3, "CharacterDetail", buildCharacterDetail},
        {4, "GamePlay1", buildExamination},
        {5, "GamePlay2", buildBloodSample},
        {6, "WristGamePlay2", buildWristBloodSample},
        {7, "GamePlay3", buildGermHunt},
        {8, "BloodTest3", buildBloodGroupTest},
        {9, "GamePlay4", buildInjection},
        {10, "FinalScreen", buildFinalScreen},
        {16, "Eye", buildEye},
        {17, "Asthma", buildAsthma},
        {21, "Stomach", buildStomach},
        {22, "BloodCount", buildBloodCount},
        {23, "Throat", buildThroat},
        {24, "LoadingScene", buildLoadingScene},
        {25, "SurgeryHub", buildSurgeryHub},
    };
}

} // namespace scenes
