/*
 * Builds the table that ties each scene's index and name to the function that fills its root node.
 * Two entries pick their builder from `variants` when the table is made, so the index and name of
 * a scene stay the same whichever kind of it is used.
 */
#include "scenes/SceneList.h"

#include "scenes/blooddraw/BloodDrawScenes.h"
#include "scenes/shell/ShellScenes.h"
#include "scenes/surgery/SurgeryScenes.h"
#include "scenes/surgery/clinic/FaceScene.h"
#include "scenes/surgery/kneerib/KneeRibScenes.h"
#include "scenes/ward/WardScenes.h"

namespace scenes {

engine::SceneList sceneList(const Variants& variants) {
    // With kSplashIndex as 0 and kSelectionIndex as 2, the indices run from 0 to 25 in order,
    // without a gap or a repeat.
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
        {11, "GamePlay1_BD", buildBloodDrawCheckUp},
        {12, "GamePlay2_BD", buildBloodDraw},
        {13, "GamePlay3_BD", buildBloodDrawLab},
        {14, "GamePlay4_BD", buildBloodDrawInjection},
        {15, "FinalScreen_BD", buildBloodDrawFinal},
        {16, "Eye", buildEye},
        {17, "Asthma", buildAsthma},
        {18, "Face", buildFace},
        {19, "Knee", buildKnee},
        {20, "Ribcage", buildRibcage},
        {21, "Stomach", buildStomach},
        {22, "BloodCount", buildBloodCount},
        {23, "Throat", buildThroat},
        {24, "LoadingScene", buildLoadingScene},
        {25, "SurgeryHub", buildSurgeryHub},
    };
}

} // namespace scenes
