#pragma once

#include "engine/widgets/Shine.h"
#include "game/Prelude.h"

namespace game {

/// Sweeps the shine on its node across, rests, and sweeps again.
class SliderShineAnim : public Script {
public:
    Seconds startWaitTime = 0s;
    Seconds repeatWaitTime = 8s;
    /// Sweeps a second.
    float speed = 1;

private:
    void onEnable() override { start(&SliderShineAnim::StartWait); }
    void onDisable() override { stop(&SliderShineAnim::StartSlide); }
    Routine StartWait();
    Routine StartSlide();
};

/// Makes the letters of a title hop one after another. They must rest at y = 0, and be at most 19.
class LettersAnimation : public Script {
public:
    std::vector<Ref<Node>> letters;

private:
    void onStart() override { every(1s, 2.2s, &LettersAnimation::playAnimationStart); }
    void playAnimationStart() { start(&LettersAnimation::playAnimation); }
    Routine playAnimation();
    static Routine hop(Ref<Node> letter, float height);
};

/// Flickers its node's image, as a talking mouth.
class speakAnimScript : public Script {
    void onStart() override { start(&speakAnimScript::speakAnim); }
    Routine speakAnim();
};

/// Fills an image from empty each time that it is enabled.
class FillImageAnim : public Script {
public:
    Required<Image> bar{"bar"};
    Seconds waitTime = 0s;
    Seconds duration = 1s;
    Ease anim = Ease::Linear;

private:
    void onEnable() override { FillAnimate(); }
    void FillAnimate() { Sequence(node()).pause(waitTime).fromTo(property::fill(*bar), 0, 1, duration, anim); }
};

/// An authoring command: shifts the drawing order of the sprites shown at and under `parent`.
struct ChangeLayeringOrder {
    Ref<Node> parent;
    int ordersToAdd = 0;

    void ChangeLayerOrder() const;
};

/// Marks a meter's needle; it has no behaviour.
class niddlerotate : public Script {};

} // namespace game
