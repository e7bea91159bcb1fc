#pragma once

#include "game/Prelude.h"

#include <optional>

namespace game {

/// The pointing hand's picture, placed so that the fingertip falls on the points.
inline constexpr Part kHandPicture{"hand's picture", 0, {"HandPicture"}};

/// On the pointing hand: lands its fingertip on what each sweep is about. The scripts send the hand between points
/// that lie beside the things they mean; the scene names those things for each sweep, by the sweep's end point, and
/// the hand's picture slides along under the moving hand so that the fingertip goes from the one to the other.
class HintLanding : public Script {
public:
    /// A point in the units of a named node, found again in every frame, since things move.
    struct Spot {
        std::string node;
        Vec2 offset{0, 0};
    };
    struct Sweep {
        /// The end point that the scripts give this sweep.
        Vec2 to;
        Spot start, end;
    };

    std::vector<Sweep> sweeps;

private:
    void onStart() override;
    void checkParts() const override { node().part(kHandPicture); }
    void onAnimate() override;
    std::optional<Vec2> onStage(const Spot& spot) const;

    /// Where the picture sits for the sweeps that the scene leaves alone.
    Vec2 plainFingertip_{0, 0};
};

} // namespace game
