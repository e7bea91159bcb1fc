#pragma once

#include "game/Prelude.h"

namespace game::Kelvora {

/// How a tray draws the eye to the tool that it has just brought: the tool swells and shrinks for a while, in real
/// time, with the tool-indication sound, and turns fully white on the way.
struct ArmingPulse {
    static constexpr Seconds kLeg = 0.15s;
    static constexpr Seconds kLength = 0.6s;

    /// What the pulse leaves behind: the size at which it stopped, the size from before it, or the size of 1.
    enum class End { Kept, Restored, One };

    /// It swells by `growth` from the size that it has, or, if set, to `size`.
    float growth = 0.2F;
    std::optional<float> size{};
    /// From the start of the pulse to the white.
    Seconds whiteAfter = 0s;
    End end = End::Kept;
};

/// Pulses `tool` as `pulse` says, with `sparkles` burst as it starts if there are any. The routine ends with the
/// pulse; it ends early if the tool goes.
Routine pulseTool(Ref<Node> tool, ArmingPulse pulse, Ref<Particles> sparkles = {});

/// How a tray bursts its finish particles at a step's target.
struct FinishBurst {
    /// The effect keeps the size that it has in the world, instead of taking the target's.
    bool keepsWorldSize = false;
    /// The particle sound and the praise come before the burst rather than after it. Both the burst and the choice
    /// of praise draw on the game's one chance, so this order is part of what a seed plays.
    bool soundsFirst = true;
};

/// The two ways of the trays: the burst takes the target's size after the sounds, or keeps its size in the world
/// before them.
inline constexpr FinishBurst kBurstAtTargetSize{.keepsWorldSize = false, .soundsFirst = true};
inline constexpr FinishBurst kBurstAtWorldSize{.keepsWorldSize = true, .soundsFirst = false};

/// Moves `effect` under `target`, to `at` and upright, and plays it there, with the particle sound and a random praise.
void burstFinishParticles(Particles& effect, Node& target, Vec2 at, FinishBurst burst);

/// A short swell of a placed piece: it grows by `growth` in `leg`, and after `top` shrinks back in `leg`.
struct ScalePop {
    float growth;
    Seconds leg;
    Seconds top;
};
Routine popScale(Ref<Node> piece, ScalePop pop);

} // namespace game::Kelvora
