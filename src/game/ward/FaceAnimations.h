#pragma once

#include "game/Prelude.h"

namespace game {

/// Shows the chosen patient, and blinks whichever image is named "EyeClose" at a steady rhythm.
class CharacterAnimation : public Script {
public:
    std::vector<Ref<Node>> Character;

    void PainAnimation() { start(&CharacterAnimation::PainAnim); }

private:
    void onStart() override;
    void eyeCloseAnimation() { start(&CharacterAnimation::EyesAnim); }
    Routine EyesAnim() { return flash("EyeClose", 0.5s, 0.4s); }
    Routine PainAnim() { return flash("Pain", 2.5s, 2.5s); }
    static Routine flash(const char* imageName, Seconds delay, Seconds length);
};

/// On an image of closed eyes: blinks it at random intervals, with one picture or with two in turn.
class EyeBlinkCanvas : public Script {
public:
    Picture eyeBlinkSprite1, eyeBlinkSprite2;
    bool BlinkWithTwo = false;

private:
    void onStart() override;
    Image& imgOfEyeBlink() const { return node().get<Image>(); }
    Routine EyeBlinkAnim2();
    Routine EyeBlinkAnimE();
};

} // namespace game
