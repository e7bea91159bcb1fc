#pragma once

#include "game/ward/WardTool.h"

namespace game {

/// A tool that is rubbed over the skin instead of being dropped once. Every entry into its target counts, and
/// builds up a stain; the thirteenth completes the rub, and the tool glides home and hands over.
class RubTool : public WardTool {
public:
    /// The stain that the rub builds up. Its node may carry a ProgressBar and a HintObjectReference.
    Required<Image> medicine{"medicine"};
    Required<Node> finishParticles{"finishParticles"};
    /// The next tool's hint, shown with the hand-over.
    Ref<Node> nextToolHint;
    /// How far the rub has come, and the stain's alpha.
    float CottonAlpha = 0;

    static constexpr float kPerEntry = 0.08F;

    std::string_view targetName() const { return traits_.target; }

protected:
    struct Traits {
        std::string_view target;
        /// How long the stain takes to fade once the rub is complete.
        Seconds stainFade;
        /// Whose hint the completed rub hides: the target's, or the stain's.
        bool hidesTargetHint;
    };

    explicit RubTool(const Traits& traits) : traits_(traits) {}

    void onStart() override;
    /// When the tool has come home after its rub.
    virtual void handOver();
    void armNextTool() const;

private:
    void onTriggerEnter(Collider& other) override;
    void setStain(float alpha) const;
    Routine MoveBack();

    Traits traits_;
};

} // namespace game
