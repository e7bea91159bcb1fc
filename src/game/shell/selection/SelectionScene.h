#pragma once

#include "game/shell/selection/Selection.h"

namespace game {

/// The carousel: eight patient cards, one on screen at a time.
class SelectionScene : public Selection {
public:
    /// Where cards wait, to the right, and where they leave to, to the left.
    static constexpr float kOffScreen = 900;

    SelectionScene() : Selection(Interstitial::Skip) {}

    std::vector<Ref<Node>> cutomer;
    std::vector<Ref<Node>> customerLocks;
    Required<Button> leftBtn{"leftBtn"};
    Required<Button> RightBtn{"RightBtn"};
    bool isClick = true;

    void RightArrow(const Ref<Node>& obj) { browse(*obj, 1); }
    void LeftArrow(const Ref<Node>& obj) { browse(*obj, -1); }
    void CharacterLocks();
    /// Takes each card's lock.
    void GetLocks();

private:
    void onStart() override;
    void checkParts() const override {
        for (const Ref<Node>& card : cutomer) card->part(kCardLock);
    }
    int cardCount() const { return static_cast<int>(cutomer.size()); }
    void browse(Node& arrow, int direction);
    void slideShownCard(float x, Seconds delay);
    Routine ButtonTouchEnable(Ref<Node> arrow);
};

} // namespace game
