/*
 * Runs the carousel, whose shown card is the one numbered by StaticVariables::CharacterSelect,
 * counting from 1. On start it either goes straight into the next patient after a finished level
 * or brings in card 1. An arrow press slides one card out and its neighbour in, and blocks further
 * presses until ButtonTouchEnable lifts the block.
 */
#include "game/shell/selection/SelectionScene.h"

#include "game/shell/sound/SoundController.h"
#include "game/shell/state/MyConstants.h"
#include "game/shell/state/Progress.h"
#include "game/shell/state/StaticVariables.h"

#include <algorithm>

namespace game {

void SelectionScene::onStart() {
    // Reading the flag also clears it, so a later visit to this scene doesn't start a level by
    // itself.
    if (std::exchange(StaticVariables::cameAfterLevelEnd, false)) {
        // Stops at the last card: with eight cards, 7 leads to 8 and 8 stays 8.
        SetCharacterSelectedInt(std::min(MyConstants::SelectedCharacter + 1, cardCount()));
        CharacterSelectedForNext(MyConstants::SelectedCharacter);
    } else {
        StaticVariables::CharacterSelect = StaticVariables::CharacterSelectAsli = 1;
        slideShownCard(0, 0.7s);
        leftBtn->setInteractable(false);
        AdsController::Instance->Thread_ShowBanner();
    }
    CharacterLocks();
}

void SelectionScene::slideShownCard(float x, Seconds delay) {
    tween::moveToX(*cutomer.at(StaticVariables::CharacterSelect - 1), x,
                   {.time = 0.3s, .ease = Ease::Linear, .delay = delay});
}

void SelectionScene::browse(Node& arrow, int direction) {
    const int next = StaticVariables::CharacterSelect + direction;
    if (!isClick || next < 1 || next > cardCount()) return;
    wardSound().PlayButtonTapSound();
    tween::scaleTo(arrow, 1.2F, {.time = 0.1s, .ease = Ease::Linear, .loop = Loop::PingPong});
    isClick = false;
    arrow.get<Button>().setInteractable(false);

    // This must come before the selection changes, because slideShownCard moves whichever card is
    // selected when it is called. Going right sends the old card to -900, going left to 900.
    slideShownCard(direction > 0 ? -kOffScreen : kOffScreen, 0.3s);
    StaticVariables::CharacterSelect = StaticVariables::CharacterSelectAsli = next;
    slideShownCard(0, 0.7s);
    start(&SelectionScene::ButtonTouchEnable, arrow);
}

// The new card starts at 0.7 s and takes 0.3 s, so presses are accepted again after 1 s, when it
// has arrived. The arrow's ping-pong has no end of its own and is stopped halfway.
Routine SelectionScene::ButtonTouchEnable(Ref<Node> arrow) {
    co_await wait(0.5s);
    tween::stop(*arrow);
    co_await wait(0.5s);
    // An arrow with no card beyond it is left as it is: on card 1 the left one isn't switched on.
    if (StaticVariables::CharacterSelect > 1) leftBtn->setInteractable(true);
    if (StaticVariables::CharacterSelect < cardCount()) RightBtn->setInteractable(true);
    isClick = true;
}

void SelectionScene::CharacterLocks() {
    for (int i = 0; i < std::min(unlockedCount(), static_cast<int>(customerLocks.size())); ++i)
        customerLocks[i]->hide();
}

void SelectionScene::GetLocks() {
    customerLocks.clear();
    for (const Ref<Node>& card : cutomer) customerLocks.emplace_back(card->part(kCardLock));
}

} // namespace game
