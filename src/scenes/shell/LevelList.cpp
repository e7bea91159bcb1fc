/*
 * Lays out the level list as a grid of numbered tiles, one for each entry of kLevelTable. An entry
 * below kFirstSurgeryValue is a patient and any other is an operation, which decides both the
 * tile's picture and what a tap does. Each button carries an open and a locked face and starts
 * locked and switched off; the SelectionScript gets them in level order.
 */
#include "game/shell/decor/TweenPlayer.h"
#include "game/shell/selection/SelectionScript.h"
#include "game/shell/sound/SoundController.h"
#include "game/shell/state/Progress.h"
#include "scenes/pieces/Cast.h"
#include "scenes/pieces/Hints.h"
#include "scenes/pieces/Motion.h"
#include "scenes/shell/SelectionScreen.h"
#include "scenes/shell/ShellScenes.h"

namespace scenes {
namespace {

constexpr int kColumns = 4;
constexpr Vec2 kFirstTile{-258, 300};
// The step down is negative because y grows upwards.
constexpr Vec2 kTileSpacing{172, -198};
constexpr Colour kLockedTile = rgb(0xdcd8ea);
constexpr Colour kLockedPicture = rgb(0xd2cde2);

// The badge is the picture's name under ui/levels/, and the colour tints the tile while it is
// open.
struct Operation {
    const char* badge;
    Colour colour;
};

/// In the order of their scenes.
constexpr std::array<Operation, 8> kOperations{{
    {"eye", rgb(0xffd166)},
    {"asthma", rgb(0xbfb3fa)},
    {"face", rgb(0xa8e69b)},
    {"knee", rgb(0x8ccbfa)},
    {"rib", rgb(0xffab8a)},
    {"stomach", rgb(0x8fdcd0)},
    {"blood", rgb(0xffe3a3)},
    {"throat", rgb(0x8ccbfa)},
}};

// Fills row by row from the left. Position 5 is column 1 of row 1, which puts it at (-258 + 172,
// 300 - 198) = (-86, 102).
Vec2 tileAt(int position) { return kFirstTile + kTileSpacing * Vec2(position % kColumns, position / kColumns); }

/// Returns the picture of the patient or the operation.
Node& addTile(Node& side, int position, bool locked) {
    const int value = kLevelTable.at(position);
    // Null means that the value is a patient number. Operations count from kFirstSurgeryValue, so
    // that value itself picks the eye, and the bounds check in at() stops a value beyond the
    // throat.
    const Operation* operation = value >= kFirstSurgeryValue ? &kOperations.at(value - kFirstSurgeryValue) : nullptr;
    addImage(side, {.art = "ui/levels/tile",
                    .colour = locked      ? kLockedTile
                              : operation ? operation->colour
                                          : patient(value).colour});
    addImage(side, {.art = "ui/levels/tile_light"});
    Node& picture = operation ? addImage(side, {.art = std::string("ui/levels/") + operation->badge}).node()
                              : addPortrait(side, patient(value), {0, 2}, 138);
    Node& number = addImage(side, {.art = "ui/levels/number", .at = {-56, -70}}).node();
    addText(number, {.text = std::to_string(position + 1), .at = {0, 1}, .size = 28});
    return picture;
}

// The touch area is the button's node, with the two faces as its children, so the tile can change
// its look without moving the button.
Button& addLevelButton(Node& grid, SelectionScript& list, int position) {
    Node& node = addTouchArea(grid, fmt::format("Level{}", position + 1), tileAt(position), {160, 176}).node();
    auto& button = node.add<Button>();
    // The locked face already shows that the level is closed, so the button need not dim as well.
    button.dimsWhenOff = false;
    button.setInteractable(false);
    button.face = addHidden(node, "Open");
    addTile(*button.face, position, false);

    Node& lock = node.addChild("Lock");
    // Only the picture that addTile returns is greyed, with everything drawn inside it; the number
    // keeps its own colours.
    for (Visual* part : addTile(lock, position, true).collect<Visual>()) part->colour = kLockedPicture;
    addImage(lock, {.art = "ui/buttons/lock", .at = {48, -58}, .scale = 0.9F});
    popIn(node);

    const int value = kLevelTable.at(position);
    // This handler takes the position, counted from 0, whereas the ones below take the table's
    // value.
    button.onClick(list, &SelectionScript::CharacterPreffing, position);
    // An operation loads its scene straight from here and brings its own tap sound; a patient goes
    // through the same two Selection handlers as on the carousel.
    if (value >= kFirstSurgeryValue)
        return button.onClick(wardSound(), &game::SoundController::PlayButtonTapSound)
            .onClick(list, &SelectionScript::LoadSceneMulti, value + kSurgerySceneOffset);
    return button.onClick(list, &Selection::SetCharacterSelectedInt, value)
        .onClick(list, &Selection::CharacterSelected, value);
}

} // namespace

void buildLevelList(Node& root) {
    auto& list = root.addChild("LevelList").add<SelectionScript>();
    Node& canvas = addSelectionScreen(root, list, "Who is next?");
    Node& grid = canvas.addChild("Levels");
    for (int position = 0; position < kLevelCount; ++position)
        list.customer.emplace_back(addLevelButton(grid, list, position));
    // Needs the whole grid, since it works on the buttons' pop-in tweens.
    tempAnim().AssignDelays(grid);

    // Points at the last open level, so at least one must be open. With one open the hand is at
    // (-258 + 36, 300 - 40) = (-222, 260).
    Node& hint = addTapHint(canvas, tileAt(unlockedCount() - 1) + Vec2(36, -40));
    hint.show();
    popIn(hint, 1.4s);
}

} // namespace scenes
