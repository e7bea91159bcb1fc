#pragma once

#include "game/Prelude.h"

namespace game::Kelvora {

class ToolsManager_knee;
class ToolsManager_2;

/// Swaps an operation between the whole patient and a close-up of the part operated on, behind the full-screen fade.
class CloseUpView : public Script {
public:
    Required<Node> myChar{"myChar"};
    Required<Node> zoom_bg{"zoom_bg"};
    /// The close-up of the part, which grows a little as it comes into view.
    Required<Node> zoom_knee{"zoom_knee"};

protected:
    struct Timing {
        float closeUpScale;
        /// From the call to the fade that switches back.
        Seconds backAfter;
    };
    explicit CloseUpView(Timing timing) : timing_(timing) {}

    /// Ends as the tray is to be brought.
    Routine zoomIn();
    Routine zoomOut();

private:
    Timing timing_;
};

/// The knee replacement's views: a tap on the knee zooms in and brings the first tool.
class KneeSurgery_Manager : public CloseUpView {
public:
    KneeSurgery_Manager() : CloseUpView({.closeUpScale = 1.2F, .backAfter = 0.8s}) {}

    Ref<ToolsManager_knee> _toolsManager;

    /// Only while `knee` is armed, which it takes back.
    void ZoomKnee(Node& knee);
    void SwitchToCharScene() { start(&KneeSurgery_Manager::zoomOut); }

private:
    void onStart() override;
    Routine ZoomKnee_E();
};

/// The rib cage's views: the forceps zoom in on the ribs, and the stick's last pass switches back.
class RibSugery_Manager : public CloseUpView {
public:
    RibSugery_Manager() : CloseUpView({.closeUpScale = 1.1F, .backAfter = 0.5s}) {}

    Ref<ToolsManager_2> _toolsManager;

    void ZoomRib() { start(&RibSugery_Manager::ZoomRib_E); }
    void SwitchToCharScene() { start(&RibSugery_Manager::zoomOut); }

private:
    void onStart() override;
    Routine ZoomRib_E();
};

} // namespace game::Kelvora
