#pragma once

#include "engine/scene/Scenes.h"

namespace scenes {

inline constexpr int kSplashIndex = 0;
inline constexpr int kSelectionIndex = 2;

/// Two scenes come in two kinds.
struct Variants {
    bool wardSplash = false;
    bool carousel = false;
};

engine::SceneList sceneList(const Variants& variants);

} // namespace scenes
