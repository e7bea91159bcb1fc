#pragma once

#include "game/surgery/kneerib/UiStepTool.h"

namespace game::Kelvora {

/// A marker or scalpel. Dropped on its target it parks there; then every drag event that goes the right way pushes
/// it one step along the line and fills the line by one share, however far the finger moved.
class TraceTool : public UiStepTool {
public:
    enum class Direction { Down, Right };
    /// How far the knee's tools and the rib marker go for each drag event, and how much of its line a marker fills.
    static constexpr float kKneeStep = 2.8F;
    static constexpr float kLineShare = 0.007F;
    using Sound = void (SoundController::*)();

    struct Values {
        HandRules rules;
        std::string target;
        Vec2 pose;
        Seconds parkTime;
        std::optional<Ease> parkEase;
        /// Turns to this angle while it parks, in the world or under the target.
        std::optional<float> turn;
        Space turnSpace = Space::Local;
        /// From the park until the line can be traced.
        Seconds traceAfter;
        Sound parkSound;
        Direction direction;
        float stepPerEvent;
        float fillPerEvent;
        float endFill;
    };

    /// The line that fills.
    Required<Image> line{"line"};
    /// Shows which way to trace while the line can be traced.
    Ref<Node> traceHint;
    Vec2 LastPosition{0, 0};

    /// The tracing handler, bound to the drag of the parked tool.
    void Trace();
    void ChangeTag();

protected:
    explicit TraceTool(Values values) : UiStepTool(values.rules), values_(std::move(values)) {}

    void onHit(Collider& target) override;
    /// The line is done.
    virtual void onTraced() { surgerySound().particlesEffect(); }
    virtual Routine traceBack();
    bool traceArmed() const { return Kelvora::isArmed(*moving_tool); }

private:
    bool wentTheRightWay(Vec2 now) const;

    Values values_;
};

/// Draws the knee's incision line from top to bottom.
class G1_D_Marker : public TraceTool {
public:
    G1_D_Marker();
    void Marker_Drag() { Trace(); }
};

/// Draws the rib cage's incision line from left to right.
class G2_D_Marker : public TraceTool {
public:
    G2_D_Marker();
    void Marker_Drag() { Trace(); }
};

} // namespace game::Kelvora
