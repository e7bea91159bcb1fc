#pragma once

#include "game/Prelude.h"

namespace game::Kelvora {

/// The opening tap of an operation: the patient in day clothes dissolves through a short run of frames into the
/// patient in a hospital gown, and then the operation begins. A sprite patient takes the tap on its collider, a
/// patient on a canvas through `PointerClick`; the patient's own tag makes it work once.
class CharacterGetNaked : public Script, public PressHandler {
public:
    static constexpr int kFrames = 5;

    std::vector<Ref<Node>> pixelated;
    Required<Node> naked{"naked"};
    Ref<Node> hand_hint;
    /// Raised when the gown is on: the scene has the operation's tray bring its first tool.
    Signal undressed;

    void PointerClick();

private:
    void onPress() override;
    Routine PixelatedAnimation();
    Routine PixelatedAnimation_2();
    Routine showFrames(Seconds between);
    bool takeTap();
};

/// The patient blinks every two seconds until a step stops it with the eyes closed. It sits on the eyelids' picture,
/// which is off between blinks.
class CharEye_SP : public Script {
public:
    static constexpr Seconds kFrameTime = 0.05s;

    std::vector<Picture> eyes;
    bool calledOnce = false;

    void StopEyeAnim();
    void EyeAnimStart() { every(0.5s, 2s, &CharEye_SP::eyeCloseAnimation); }

private:
    void onCreate() override;
    void eyeCloseAnimation() { start(&CharEye_SP::EyesAnim); }
    Routine EyesAnim();
    Image& eyeCloseImg() const { return node().get<Image>(); }
};

/// The same on a canvas patient: the closed eyes, loaded from `eyesLocation` + "1", for a tenth of a second every
/// three seconds.
class CharEye_Can : public Script {
public:
    std::string eyesLocation;

    void StopEyeAnim();

private:
    void onStart() override { every(0.5s, 3s, &CharEye_Can::eyeCloseAnimation); }
    void eyeCloseAnimation() { start(&CharEye_Can::EyesAnim); }
    Routine EyesAnim();
    void showClosed() const;
    Image& eyeCloseImg() const { return node().get<Image>(); }
};

} // namespace game::Kelvora
