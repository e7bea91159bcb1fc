#pragma once

#include "game/shell/hud/ProgressBar.h"
#include "game/shell/hud/SettingsButton.h"
#include "game/shell/hud/countdown.h"
#include "game/shell/popups/Exit.h"
#include "game/shell/routing/SwitchNextScene.h"
#include "scenes/pieces/Buttons.h"

namespace scenes {

/// The top row, just under the banner.
inline constexpr float kTopRowY = 478;
inline constexpr Vec2 kTopLeftButton{-292, kTopRowY};
inline constexpr Vec2 kTopRightButton{292, kTopRowY};
/// Under the top row, for what the top row has no room for.
inline constexpr float kSecondRowY = kTopRowY - 124;

struct HudOptions {
    bool clock = false;
    /// The build index of the scene that the home buttons lead to; the selection if not given.
    std::optional<int> homeIndex{};
    /// The surgery half's cog, beside the pause button, whose home button leads to this scene.
    std::optional<std::string> surgeryCogHome{};
};

struct LevelHud {
    /// Over the scene. Popups of the level belong here too.
    Node& canvas;
    Exit& exit;
    /// Null without a clock.
    countdown* timer;
};

/// What lies over every level: the pause button and its popup, the exit script, and perhaps the clock with time-up.
LevelHud addLevelHud(Node& root, const HudOptions& options = {});

/// The same for an operation: with the clock, and with the surgery half's cog, whose home leads where the pause's does.
LevelHud addOperationHud(Node& root);

/// Its button, top left, shows on the main menu only.
Exit& addExitPopup(Node& canvas, bool isMainMenu = false);

/// The ward's cog, whose buttons drop down from it. Without a scene to go home to, the home button is left out.
game::SettingsButton& addWardCog(Node& canvas, const std::string& homeScene, Vec2 at = kTopRightButton);
/// The surgery half's cog, whose buttons slide towards the middle of the screen.
Kelvora::SettingsButton& addSurgeryCog(Node& canvas, const std::string& homeScene, Vec2 at);
/// The two further ways that a cog's script serves: a home button to the main menu at once, and a star that opens
/// the rate page.
void addCogShortcuts(Node& canvas, SettingsCog& cog, Vec2 homeAt, Vec2 rateAt);

/// The fade that a ward scene opens and closes with, and the switcher that uses it.
SwitchNextScene& addSceneSwitcher(Node& root);
/// For every scene of the surgery half; the first one stays.
void addSurgeryFade(Node& root);

/// Draws a bar, and has a ProgressBar on `owner` fill it. Returns the bar's node.
Node& addWardBar(Node& parent, Vec2 at, Node& owner);
/// Drops in under the top row while a step is counted.
Kelvora::ProgressBar& addSurgeryBar(Node& canvas);

} // namespace scenes
