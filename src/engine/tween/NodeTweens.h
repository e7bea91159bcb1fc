#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <optional>

namespace engine {

enum class Space { Local, World };

struct TweenOptions {
    Seconds time = 1s;
    /// Out-expo unless given; for fades, linear.
    std::optional<Ease> ease{};
    Seconds delay = 0s;
    Loop loop = Loop::None;
    /// For moves and turns.
    Space space = Space::Local;
    bool realTime = false;
    /// Units or degrees a second. If set, it decides the time.
    float speed = 0;
    std::function<void()> onStart{};
    std::function<void()> onUpdate{};
    std::function<void()> onComplete{};
};

/// Fire-and-forget tweens of one node. A tween takes its start value, and replaces the running one of its kind
/// (move, turn, scale or fade), when its delay has run out. It stands still while its node is hidden; one of no time
/// and no delay takes its value at once.
namespace tween {

void moveTo(Node& node, Vec2 target, const TweenOptions& options = {});
void moveToX(Node& node, float x, const TweenOptions& options = {});
void moveToY(Node& node, float y, const TweenOptions& options = {});
/// Turns the shorter way round.
void rotateTo(Node& node, float degrees, const TweenOptions& options = {});
void scaleTo(Node& node, Vec2 target, const TweenOptions& options = {});
void scaleTo(Node& node, float uniform, const TweenOptions& options = {});
/// Moves the colour's alpha of everything drawn by the node and its shown descendants.
void fadeTo(Node& node, float alpha, const TweenOptions& options = {});

/// These jump to the given value at once and tween back to where the node was.
void moveFrom(Node& node, Vec2 start, const TweenOptions& options = {});
void rotateFrom(Node& node, float degrees, const TweenOptions& options = {});
void scaleFrom(Node& node, Vec2 start, const TweenOptions& options = {});

/// A shake jitters at random and a punch swings; both die away and end where they began.
void shakePosition(Node& node, Vec2 amount, const TweenOptions& options = {});
void shakeRotation(Node& node, float degrees, const TweenOptions& options = {});
void shakeScale(Node& node, Vec2 amount, const TweenOptions& options = {});
void punchPosition(Node& node, Vec2 amount, const TweenOptions& options = {});
void punchRotation(Node& node, float degrees, const TweenOptions& options = {});
void punchScale(Node& node, Vec2 amount, const TweenOptions& options = {});

/// Ends the node's tweens where they stand, also those still waiting for their delay.
void stop(const Node& node);
bool isRunning(const Node& node);

} // namespace tween
} // namespace engine
