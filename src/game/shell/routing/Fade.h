#pragma once

#include "game/Prelude.h"

namespace game {

/// What the two full-screen fades share. Their opacity moves in real time; their waits are in game time.
class ScreenCover : public Script {
public:
    bool delayFadeInStart = false;

    /// Uncovers the screen over 2 s.
    void ScreenLoad() { uncover(2s); }
    /// Covers it over 1 s, and leaves it covered.
    void FadeIn();

protected:
    Image& imgOfFade() const { return node().get<Image>(); }
    void uncoverAtStart(Seconds delay);
    void uncover(Seconds time);
    /// Covers the screen over `time`, and uncovers it as fast once `hold` has passed.
    void blink(Seconds time, Seconds hold);

private:
    void cover(Seconds time);
    Routine disableAfter(Seconds time);
    Routine uncoverAfter(Seconds hold, Seconds time);
};

/// The ward half's fade: one in each scene, opaque in the scene data.
class Fade : public ScreenCover {
public:
    Seconds delayAmount = 1s;

    void FadeOut();
    void FadeInFadeOut() { blink(1s, 1.2s); }

private:
    void onStart() override { uncoverAtStart(delayAmount); }
};

namespace Kelvora {

/// The surgery half's fade: the first one is kept across scenes, and later ones destroy themselves.
class Fade : public ScreenCover {
public:
    static inline Ref<Fade> _Fade;

    void FadeOut() { uncover(1s); }
    void FadeInFadeOut() { blink(0.5s, 0.6s); }

private:
    void onCreate() override;
    void onStart() override;
};

/// The sprite fade that hides a change of view.
class FadeSP : public Script {
public:
    static inline Ref<FadeSP> _fade;

    void FadeOut();
    void FadeInFadeOut();

private:
    void onStart() override;
};

} // namespace Kelvora
} // namespace game
