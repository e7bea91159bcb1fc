#include "game/surgery/frame/KneeRibViews.h"

#include "game/shell/routing/Fade.h"
#include "game/surgery/frame/TargetParts.h"
#include "game/surgery/frame/UiToolTray.h"

namespace game::Kelvora {
namespace {

/// The full-screen fade is opaque this long after it starts.
constexpr Seconds kFadeCovers = 0.5s;

} // namespace

Routine CloseUpView::zoomIn() {
    Fade::_Fade->FadeInFadeOut();
    co_await wait(kFadeCovers);
    zoom_bg->show();
    zoom_knee->show();
    // The close-up covers the whole patient, who goes on unseen and lets the pictures go meanwhile.
    myChar->setOutOfSight(true);
    co_await wait(0.5s);
    tween::scaleTo(*zoom_knee, timing_.closeUpScale, {.time = 1s, .ease = Ease::Linear});
    co_await wait(1.1s);
}

Routine CloseUpView::zoomOut() {
    co_await wait(timing_.backAfter);
    Fade::_Fade->FadeInFadeOut();
    co_await wait(kFadeCovers);
    zoom_bg->hide();
    zoom_knee->hide();
    myChar->show();
    myChar->setOutOfSight(false);
}

void KneeSurgery_Manager::onStart() { _toolsManager = findComponent<ToolsManager_knee>(); }

void KneeSurgery_Manager::ZoomKnee(Node& knee) {
    if (!isArmed(knee)) return;
    // The knee zooms in once: tapped again, or once more after the operation, it would serve the tray anew.
    lock(knee);
    knee.part(kTapHint).hide();
    start(&KneeSurgery_Manager::ZoomKnee_E);
}

Routine KneeSurgery_Manager::ZoomKnee_E() {
    co_await zoomIn();
    _toolsManager->BringTray();
}

void RibSugery_Manager::onStart() { _toolsManager = findComponent<ToolsManager_2>(); }

Routine RibSugery_Manager::ZoomRib_E() {
    co_await zoomIn();
    _toolsManager->BringTray();
}

} // namespace game::Kelvora
