#include "engine/tween/Tweens.h"

#include <algorithm>

namespace engine {

struct Tweens::Running : Tween {
    float elapsed = 0;
    bool begun = false;
    bool ended = false;

    bool is(const Node& other, TweenKind otherKind) const {
        return !ended && kind == otherKind && node.get() == &other;
    }
};

Tweens::Tweens() = default;
Tweens::~Tweens() = default;

void Tweens::add(Tween tween) {
    Running& added = *running_.emplace_back(std::make_unique<Running>(Running{std::move(tween)}));
    if (added.delay > 0 || added.kind == TweenKind::SequenceStep) return;
    begin(added);
    // A tween of no time is a setting: it takes its value now, hidden node or not, so that a tween started after
    // it in the same call runs from that value instead of replacing it unapplied.
    if (added.duration <= 0) advance(added, 0);
}

void Tweens::stop(const Node& node, TweenKind kind) {
    for (const auto& tween : running_)
        if (tween->is(node, kind)) tween->ended = true;
}

bool Tweens::has(const Node& node, TweenKind kind) const {
    return std::ranges::any_of(running_, [&](const auto& tween) { return tween->is(node, kind); });
}

void Tweens::begin(Running& tween) {
    if (tween.kind != TweenKind::SequenceStep)
        for (const auto& other : running_)
            if (other->begun && other->is(*tween.node, tween.kind)) other->ended = true;
    tween.begun = true;
    if (tween.begin) tween.begin(tween);
}

void Tweens::advance(Running& tween, float seconds) {
    tween.elapsed += seconds;
    const float played = tween.elapsed - tween.delay;
    if (played < -kTimeTolerance) return;
    if (!tween.begun) begin(tween);
    if (tween.ended) return;

    const bool finished =
        (tween.loop == Loop::None || tween.duration <= 0) && played + kTimeTolerance >= tween.duration;
    const float phase = finished ? 1 : loopPhase(tween.loop, std::max(played, 0.F) / tween.duration);
    tween.ended = finished;
    if (tween.apply) tween.apply(eased(tween.ease, phase));
    if (finished && tween.complete) tween.complete();
}

void Tweens::advance(const Clock& clock) {
    // What a callback adds lies beyond `count`, and moves from the next frame on.
    for (std::size_t i = 0, count = running_.size(); i < count; ++i) { // NOLINT(modernize-loop-convert)
        Running& tween = *running_[i];
        if (!tween.node || tween.node->isDestroyed()) tween.ended = true;
        if (tween.ended || !(tween.runsWhileHidden || tween.node->isActive())) continue;
        const float seconds = tween.realTime ? clock.realDelta() : clock.delta();
        if (seconds > 0) advance(tween, seconds);
    }
    std::erase_if(running_, [](const auto& tween) { return tween->ended; });
}

} // namespace engine
