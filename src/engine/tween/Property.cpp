/*
 * Makes the getter and setter pairs through which tweens reach nodes and visuals without knowing
 * their types. `accessors` joins a separate getter and setter, and `field` derives both from one
 * way of reaching the value.
 */
#include "engine/tween/Property.h"

#include "engine/draw/Image.h"

namespace engine::property {
namespace {

// `get` and `set` may be member pointers or lambdas, since `std::invoke` takes either. The decay
// turns a getter's reference result into a plain value type.
template <class Owner, class Get, class Set>
auto accessors(Owner& owner, Get get, Set set) {
    using T = std::decay_t<std::invoke_result_t<Get, Owner&>>;
    // A `Ref`, tested at each use, because a tween may still hold the property when the owner has
    // gone.
    const Ref<Owner> ref = owner;
    return Property<T>{[ref, get] { return ref ? std::invoke(get, *ref) : T(0); },
                       [ref, set](T value) {
                           if (ref) std::invoke(set, *ref, value);
                       }};
}

// `reach` must give a reference, as the setter assigns through it; hence the `float&` return types
// of the lambdas below.
template <class Owner, class Reach>
auto field(Owner& owner, Reach reach) {
    return accessors(owner, reach, [reach](Owner& target, auto value) { std::invoke(reach, target) = value; });
}

} // namespace

Property<Vec2> position(Node& node) { return field(node, &Node::position); }
Property<Vec2> worldPosition(Node& node) { return accessors(node, &Node::worldPosition, &Node::setWorldPosition); }
Property<float> angle(Node& node) { return field(node, &Node::angle); }
Property<float> worldAngle(Node& node) { return accessors(node, &Node::worldAngle, &Node::setWorldAngle); }
Property<Vec2> scale(Node& node) { return field(node, &Node::scale); }
Property<Colour> colour(Visual& visual) { return field(visual, &Visual::colour); }
Property<float> fill(Image& image) { return accessors(image, &Image::fill, &Image::setFill); }

Property<float> x(Node& node) {
    return field(node, [](Node& n) -> float& { return n.position.x; });
}

Property<float> y(Node& node) {
    return field(node, [](Node& n) -> float& { return n.position.y; });
}

// Reads the x scale alone: on a node scaled (2, 3), a tween starts from 2.
Property<float> uniformScale(Node& node) {
    return accessors(
        node, [](Node& n) { return n.scale.x; }, &Node::setScale);
}

Property<float> alpha(Visual& visual) {
    return field(visual, [](Visual& v) -> float& { return v.colour.a; });
}

} // namespace engine::property
