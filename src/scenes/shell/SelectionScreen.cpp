/*
 * Builds the frame that the selection screens share and returns the canvas on which the caller
 * places its choices. The back button, cog and panels go on a separate canvas at the HUD layer, so
 * choices added later still lie beneath them.
 */
#include "scenes/shell/SelectionScreen.h"

#include "game/shell/sound/SoundController.h"
#include "scenes/pieces/Hud.h"
#include "scenes/pieces/Popups.h"

namespace scenes {

Node& addSelectionScreen(Node& root, Selection& selection, const std::string& title) {
    selection.node().add<WardMusic>();
    Node& canvas = Canvas::create(root);
    addImage(canvas, {.art = "rooms/ward/playroom"});
    Node& ribbon = addImage(canvas, {.art = "ui/popup/ribbon", .at = {0, kTopRowY}, .scale = 0.86F}).node();
    addText(ribbon, {.text = title, .at = {0, 8}, .size = 50, .colour = kWhite, .outline = 5});

    Node& hud = Canvas::create(root, "Hud", kHudLayer);
    addBackButton(hud).onClick(selection, &Selection::backButton);
    addWardCog(hud, "");
    // The selection's exit, loading and switcher fields are filled here, before the caller adds
    // the buttons that may need them.
    selection.exit = addExitPopup(hud);
    selection.loading = addLoadingPanel(hud, 3s);
    selection._switchNextScene = addSceneSwitcher(root);
    return canvas;
}

} // namespace scenes
