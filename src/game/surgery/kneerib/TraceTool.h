#pragma once

#include "game/surgery/kneerib/UiStepTool.h"

namespace game::Kelvora {

/// A marker or scalpel. Dropped on its target it parks there; then every drag event that goes the right way pushes
/// it one step along the line and fills the line by one share, however far the finger moved.
class TraceTool : public UiStepTool {
public:
    enum class Direction { Down, Right };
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

/// What the scalpels add: the blade that shows while they cut, and the cutting sound.
class Scalpel : public TraceTool {
public:
    void PlayCuttingSound() {
        if (traceArmed()) surgerySound().PlayBodyCuttingSound();
    }
    void StopCuttingSound() { surgerySound().StopBodyCuttingSound(); }
    void KnifeDrag() { Trace(); }

protected:
    using TraceTool::TraceTool;

    Node& blade() const { return moving_tool->child(0); }
    void onHit(Collider& target) override;
};

/// Cuts the knee open from top to bottom. The cut stops short of the line's end.
class G1_D_Knife : public Scalpel {
public:
    G1_D_Knife();

    Ref<Collider> currentCollider;

private:
    void onHit(Collider& target) override;
    void onTraced() override;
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

/// Cuts along the rib marker's line, which fades as the cut is done.
class CharEye_Can;

class G2_D_Knife : public Scalpel {
public:
    G2_D_Knife();

    Ref<Image> marker_line;
    /// The patient's blink, which the scalpel stops with the eyes closed.
    Ref<CharEye_Can> _eye;

    void StopEyeAnim();

private:
    void onStart() override;
    void onTraced() override;
    Routine traceBack() override;
};

} // namespace game::Kelvora
