#pragma once

#include "game/blooddraw/HintLanding.h"
#include "game/shell/hand/TagRule.h"
#include "game/shell/sound/SoundEffectPlay.h"

#include <optional>

namespace game {

/// What the run's scripts reach by place: the two bubble effects of the oxygen, the stethoscope machine's trace and
/// heart, and the blood-pressure cuff's reading.
inline constexpr Part kBubbles{"bubbles", 0, {"Bubbles"}};
inline constexpr Part kMoreBubbles{"more bubbles", 1, {"MoreBubbles"}};
inline constexpr Part kTrace{"trace", 0, {"Trace"}};
inline constexpr Part kHeart{"heart", 1, {"Heart"}};
inline constexpr Part kReading{"reading", 0, {"BPText"}};

/// The run's trays and instruments wait locked under "NotMove", and are freed by losing it.
inline constexpr const char* kNotMove = "NotMove";
inline constexpr TagRule kTrayTags{.armedTag = kUntagged, .lockedTag = kNotMove};

/// The numbers of the run's effect clips.
enum BloodDrawSound : std::uint8_t {
    kButtonSound,
    kOxygenSound,
    kTemperatureSound,
    kHeartBeatSound,
    kBeltSound,
    kRubSound,
    kPainSound,
    kBloodFillSound,
    kInjectionBottleSound,
    kBloodPressureSound,
    kCongratsSound,
};

/// What the scripts of the blood-draw run share: the effect player, the pointing hand, the unlock pulse and the
/// bump of a tray.
class BloodDrawScript : public Script {
public:
    Ref<SoundEffectPlay> MSState;

    /// Frees `obj` after a short pulse, and keeps it pulsing until it is picked up.
    Routine NextToolAnimate(Ref<Node> obj);
    /// A quick swell and shrink, when an instrument is back in its tray.
    Routine ButtonViberation(Ref<Node> obj);

protected:
    void onStart() override;

    void playSound(BloodDrawSound sound, Seconds delay = 0s) const { MSState->audioClipSound(sound, delay); }
    static void appreciate();
    /// A ping-pong scale tween that runs until the node's tweens are stopped.
    static void pulseForever(Node& node, float size, Seconds time, std::optional<Ease> ease = Ease::Linear);

    static Node& handHint() { return getNode("HandHint"); }
    /// The hand's picture is its first child, placed so that the fingertip falls on the points.
    static void showHint(bool shown) { handHint().part(kHandPicture).get<Image>().setEnabled(shown); }
    /// Sends the pointing hand between two new points, in its parent's units.
    static void aimHint(Vec2 from, Vec2 to, std::optional<Seconds> time = {});

    /// Only one bump at a time when set: one asked for while another runs is dropped.
    bool guardsBumps = false;
    /// No bump is running.
    bool tweenDestroy = true;

private:
    Routine ButtonTweenDestroy(Ref<Node> gobject);
};

} // namespace game
