#pragma once

#include "game/surgery/frame/MoveTool.h"

namespace game::Kelvora {

/// The dropper. Dragged over its target, it leaves its squeezable part hanging above it, armed, and goes back to the
/// tray; the operation's own press script on that part gives the drops.
class Dropper : public TrayDrag {
public:
    /// After a park on a tagged target: the spot that the drops fill.
    Ref<Node> dropper_obj;
    Ref<Node> pressHint;

    void ChangeImages() override;

private:
    void onStart() override;
    void takeUp() override;
    void letGo() override;
    void checkParts() const override {
        TrayDrag::checkParts();
        const std::string& scene = world().scenes.currentName();
        if (scene == "BloodCount" || scene == "Throat")
            checkTargetsTagged("DropperColliderTag", {kDropSpot, kDropHint});
    }
    void onTriggerEnter(Collider& other) override;

    /// The moving picture stays shown under its target between drops, so the hand switches only its picture, and
    /// its box is the one that finds the targets.
    Grip dropperGrip() const;
    void hangOver(Collider& target, Vec2 at);
    Collider& movingCollider() const { return moving_tool->get<Collider>(); }
};

} // namespace game::Kelvora
