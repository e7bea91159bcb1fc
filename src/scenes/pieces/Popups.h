#pragma once

#include "game/shell/popups/PanelAnimation.h"
#include "game/shell/popups/RatePopup.h"
#include "game/shell/popups/WellDone.h"
#include "scenes/pieces/Buttons.h"

namespace scenes {

/// Places on a popup's panel, which sits clear of both banners.
inline constexpr Vec2 kPopupPictureAt{0, 50};
inline constexpr float kPopupButtonsY = -170;
inline constexpr Vec2 kPopupLeftButton{-110, kPopupButtonsY};
inline constexpr Vec2 kPopupRightButton{110, kPopupButtonsY};

struct PopupLook {
    std::string name;
    std::string title;
    /// Optional.
    std::string picture{};
    /// What lies under the dim is shown from a drawn copy while the popup holds still: cheaper to draw, but a
    /// screenful of texture more. Worth it for a popup that waits on a grown-up; over a level, whose pictures are all
    /// loaded, it would raise the level's highest memory.
    bool keepsWhatLiesUnder = false;
};

struct Popup {
    /// Hidden. It dims the screen and takes every touch.
    Node& root;
    Node& panel;
};

Popup addPopup(Node& parent, const PopupLook& look);

/// A popup between two steps of a level: it pops up when `root` is shown, and has the green button, "NextButton".
struct StepPopup : Popup {
    Button& next;
};
StepPopup addStepPopup(Node& parent, const PopupLook& look);

struct WellDonePanel {
    /// Always shown; `AnimatePanel` opens what is under it.
    PanelAnimation& animation;
    /// Hidden until then, so this is the node for a script that must wake when the level is finished.
    Node& panel;
    Button& next;
    /// Still until played.
    Particles& confetti;
};
/// Its picture is the three happy stars unless the level shows what it has done instead.
WellDonePanel addWellDonePanel(Node& parent, const std::string& picture = "ui/popup/three_stars");

/// For an operation reached from the level list: the panel unlocks the next entry when it opens, and its button leads
/// back to the list, which starts that entry. The loading panel goes under `canvas`.
WellDone& addLevelListEnding(const WellDonePanel& ending, Node& canvas);

Kelvora::RatePopup& addRatePopup(Node& parent);

/// Hidden. It covers the screen and takes every touch.
Node& addLoadingPanel(Node& parent, Seconds fillTime = 3.8s);
/// The same for a level's end, that shows only after its well-done popup and is loaded as that opens.
Node& addLoadingAfter(const WellDonePanel& ending, Node& canvas, Seconds fillTime = 3.8s);
/// The loading panel's pictures alone. Returns the empty pulse line, for a script to fill.
Image& addLoadingPictures(Node& parent);

} // namespace scenes
