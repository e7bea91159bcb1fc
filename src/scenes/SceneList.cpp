#include "scenes/SceneList.h"

#include "scenes/shell/ShellScenes.h"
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
        {19, "Knee", buildKnee},
    };
}

} // namespace scenes
