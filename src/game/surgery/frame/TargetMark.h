#pragma once

#include "game/surgery/frame/StepTool.h"

namespace game::Kelvora {

/// A mark on a target, shown with the hints of the tool in hand. Its picture (its first child) stays away once the
/// target has been used, so that a tool with several targets marks only those still to come.
class TargetMark : public Script {
public:
    Required<Collider> target{"target"};

private:
    void onEnable() override { follow(); }
    void onFrame() override { follow(); }
    void follow() {
        if (Node* picture = node().optionalPart(kMarkPicture))
            picture->setShown(target->isEnabled() && target->node().isActive());
    }
};

} // namespace game::Kelvora
