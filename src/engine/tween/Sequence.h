#pragma once

#include "engine/tween/Property.h"
#include "engine/tween/Tweens.h"

namespace engine {

/// Steps that play one after another, starting now. They run on while their node is hidden and end with it.
///
///     Sequence(node()).to(property::alpha(*overlay), 0.85F, 0.3s).to(property::uniformScale(*panel), 1, 0.3s);
class Sequence {
public:
    explicit Sequence(Node& owner) : owner_(owner) {}

    /// The steps after this one ignore the time scale.
    Sequence& inRealTime() {
        realTime_ = true;
        return *this;
    }

    /// From whatever the value is when the step's turn comes.
    template <class T>
    Sequence& to(const Property<T>& value, std::type_identity_t<T> target, Seconds time, Ease ease = Ease::OutQuad) {
        return append(time, ease, [value, target](Tween& step) {
            step.apply = [value, target, start = value.get()](float amount) {
                value.set(blend(start, target, amount));
            };
        });
    }

    /// The start value is also applied at once.
    template <class T>
    Sequence& fromTo(const Property<T>& value, std::type_identity_t<T> start, std::type_identity_t<T> target,
                     Seconds time, Ease ease = Ease::OutQuad) {
        value.set(start);
        return call([value, start] { value.set(start); }).to(value, target, time, ease);
    }

    Sequence& pause(Seconds time);
    Sequence& call(std::function<void()> action);

    /// Ends all of the node's sequences where they stand.
    static void stopAll(const Node& owner);

private:
    Sequence& append(Seconds time, Ease ease, std::function<void(Tween&)> begin);

    Node& owner_;
    Seconds length_{0};
    bool realTime_ = false;
};

} // namespace engine
