#pragma once

#include "game/Prelude.h"

/// The parts of the stomach's targets, and of the blood count's where it borrows the stomach's tools, that the steps
/// reach by place.
namespace game::Kelvora {

/// A line to cut: its pen mark.
inline constexpr Part kLineMarking{"marking", 0, {"Marking"}};
/// A germ's target: the germ, and the sore spot under it.
inline constexpr Part kGerm{"germ", 0, {"germ"}};
inline constexpr Part kSoreSpot{"sore spot", 1, {"sore_spot"}};
/// The puddle's target: the liquid, and its glow.
inline constexpr Part kLiquid{"liquid", 0, {"Liquid"}};
inline constexpr Part kPuddleHint{"hint", 1, {"Hint"}};
/// A spot of glue, and the bandage's target, each with its dot.
inline constexpr Part kGlueHint{"hint", 0, {"Dot"}};
inline constexpr Part kBandageHint{"hint", 1, {"Dot"}};
/// The open tweezer holds a picture of each of the two things it picks, and so does the hand tray; the stomach names
/// them after the fish and the shell, the blood count after its clots.
inline constexpr Part kFirstInTweezer{"first picked", 0, {"fish_tweezer", "tweezer_purple1"}};
inline constexpr Part kOtherInTweezer{"other picked", 1, {"shell_tweezer", "tweezer_purple2"}};
inline constexpr Part kFirstOnTray{"first on the tray", 0, {"fish", "clot"}};
inline constexpr Part kOtherOnTray{"other on the tray", 1, {"shell", "clot_small"}};

} // namespace game::Kelvora
