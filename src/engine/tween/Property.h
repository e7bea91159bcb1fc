#pragma once

#include "engine/scene/Node.h"

#include <functional>

namespace engine {

class Image;
class Visual;

/// A value that a tween can move. Once its owner is gone it reads as zero and ignores writes.
template <class T>
struct Property {
    std::function<T()> get;
    std::function<void(T)> set;
};

/// Exactly `to` at 1, so that a finished tween leaves no rounding behind.
template <class T>
T blend(T from, T to, float amount) {
    return amount == 1 ? to : from + (to - from) * amount;
}

namespace property {

Property<Vec2> position(Node& node);
Property<Vec2> worldPosition(Node& node);
Property<float> x(Node& node);
Property<float> y(Node& node);
Property<float> angle(Node& node);
Property<float> worldAngle(Node& node);
Property<Vec2> scale(Node& node);
Property<float> uniformScale(Node& node);
Property<float> alpha(Visual& visual);
Property<Colour> colour(Visual& visual);
Property<float> fill(Image& image);

} // namespace property
} // namespace engine
