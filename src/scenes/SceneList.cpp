#include "scenes/SceneList.h"

#include "scenes/shell/ShellScenes.h"
#include "scenes/surgery/SurgeryScenes.h"
#include "scenes/surgery/kneerib/KneeRibScenes.h"
#include "scenes/ward/WardScenes.h"

namespace scenes {

engine::SceneList sceneList(const Variants& variants) {
    return {
        {kSplashIndex, "Splash", variants.wardSplash ? buildWardSplash : buildSurgerySplash},
        {1, "MainMenu", buildMainMenu},
        {kSelectionIndex, "SelectionScene", variants.carousel ? buildCarousel : buildLevelList},
        {3, "CharacterDetail", buildCharacterDetail},
        {4, "GamePlay1", buildExamination},
        {16, "Eye", buildEye},
        {17, "Asthma", buildAsthma},
        {19, "Knee", buildKnee},
        {20, "Ribcage", buildRibcage},
        {24, "LoadingScene", buildLoadingScene},
        {25, "SurgeryHub", buildSurgeryHub},
    };
}

} // namespace scenes
