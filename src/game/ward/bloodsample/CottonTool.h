#pragma once

#include "game/ward/bloodsample/RubTool.h"

namespace game {

/// The alcohol swab, rubbed over the vein before the needle goes in. It arms the syringe.
class CottonTool : public RubTool {
public:
    CottonTool() : RubTool({.target = "alcoholSwapColor", .stainFade = 2s, .hidesTargetHint = true}) {}
};

} // namespace game
