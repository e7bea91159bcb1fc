#pragma once

#include "scenes/blooddraw/Room.h"

namespace scenes::blooddraw {

/// The holder of the lab's and the injection's syringe: the scripts' numbers for the syringe are in its units.
inline constexpr Vec2 kSyringeHolderAt{0, -520};
/// Where a finger takes the syringe and its plunger, in their own units, and a pull on the plunger.
inline constexpr Vec2 kSyringeGrip{0, -112};
inline constexpr Vec2 kPlungerGrip{0, -150};
inline constexpr Vec2 kPlungerPull{0, -130};

struct SyringeLook {
    std::string name;
    Vec2 at;
    float angle = 90;
    float scale = 1;
    /// What it draws up.
    std::string fluid;
    void (game::TouchTools::*plungerDrag)(const Ref<Node>&);
};

/// A syringe whose pivot is its needle's tip, where its trigger "injection" is. It is dragged by itself, and a drag
/// on its plunger, "plunger", both fills or empties it and moves the whole syringe when it is free.
Node& addSyringe(Node& parent, game::TouchTools& tools, const SyringeLook& look);

} // namespace scenes::blooddraw
