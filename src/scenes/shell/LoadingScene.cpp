#include "game/shell/start/LoadingScreen.h"
#include "scenes/pieces/Popups.h"
#include "scenes/shell/ShellScenes.h"

namespace scenes {

void buildLoadingScene(Node& root) {
    Node& canvas = Canvas::create(root);
    auto& loading = canvas.add<Kelvora::LoadingScreen>();
    loading.bar = addLoadingPictures(canvas);
    // An operation ends here, whether it was chosen in the hub or not: the level list continues by its own panel.
    loading.nextScene = "SurgeryHub";
}

} // namespace scenes
