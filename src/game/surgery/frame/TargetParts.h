#pragma once

#include "game/Prelude.h"

/// The parts of the sprite operations' targets, and of the pictures around them, that the steps reach by place.
namespace game::Kelvora {

/// A target's first child is as a rule its hint, which the step hides on the hit: a glow or a ring of its own.
inline constexpr Part kTargetHint{"hint", 0, {"Hint", "Ring"}};
/// The same, where a target without a hint of its own has the ring that rides on it while a tool is held first.
inline constexpr Part kTargetMark{"hint or held ring", 0, {"Hint", "Ring", "HeldAnchor"}};
/// The tap hint on what the player taps to begin: the knee, the blood count's hand.
inline constexpr Part kTapHint{"tap hint", 0, {"Hint"}};
/// A held mark's own picture, which shows only while its target waits.
inline constexpr Part kMarkPicture{"mark picture", 0, {"ring", "Dot"}};

/// A spot for the dropper: the picture that the drops fall on, and its hint.
inline constexpr Part kDropSpot{"dropped-on picture", 0, {"Soreness", "Spot"}};
inline constexpr Part kDropHint{"drop hint", 1, {"Dot", "Ring"}};
/// A stitch point: the stitch that the needle leaves, and its hint.
inline constexpr Part kStitch{"stitch", 0, {"stitch"}};
inline constexpr Part kStitchHint{"stitch hint", 1, {"Dot"}};
/// The knife's target keeps its hint after a mark of the cut.
inline constexpr Part kCutHint{"cut hint", 1, {"Hint"}};

/// For a step's check as its scene is built: every target in the scene that the step will know by this tag, or by
/// this name, has these parts.
void checkTargetsTagged(std::string_view tag, std::initializer_list<Part> parts);
void checkTargetsNamed(std::string_view name, std::initializer_list<Part> parts);

} // namespace game::Kelvora
