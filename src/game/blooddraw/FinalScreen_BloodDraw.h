#pragma once

#include "game/blooddraw/BloodDrawMenu.h"
#include "game/shell/popups/Exit.h"

namespace game {

/// The end of the blood-draw run: the cured patient waves while the thank-you text is typed, then the popup closes
/// on sparkles and the congratulations screen, and the next entry is unlocked. Home leads back to the selection.
class FinalScreen_BloodDraw : public BloodDrawMenu {
public:
    static constexpr float kTypingClockRate = 5;

    Required<Node> CongratesScreen{"CongratesScreen"};
    /// Covers the screen in the scene data; it uncovers it when the scene starts.
    Required<AlphaTween> FadeObj{"FadeObj"};
    Required<Exit> exit{"exit"};

    std::string fullText1 = "Thank you so much for treatment.I am feeling so well now. If i feel low again, i will "
                            "definitely come to your clinic.";
    float wordsPerSecond = 2;
    float timeElapsed = 0;
    bool textAnimBool = false;

    /// ⌈wordCount⌉ − 1 characters, and the whole text once the count has passed its length.
    static std::string GetWords(const std::string& text, float wordCount);

    void HomeButton();
    void SetWordsPerSecond(float newVal) { wordsPerSecond = newVal; }
    void CharacterUnlocking();

private:
    void onStart() override;
    void onFrame() override;

    void AnimRepeat() { start(&FinalScreen_BloodDraw::AnimationStart); }
    std::string frame(int number) const;
    Routine TextStart();
    Routine AnimationStart();
    Routine TextComplete();
};

/// Outlives the scene that starts it, so that a request made on the way out is still sent.
class LevelCompletedReport : public Script {
public:
    static void send();

private:
    Routine delayADD();
};

} // namespace game
