/*
 * Makes the basic nodes that the other scene pieces are put together from. Each function adds a
 * child under the parent, gives it its component or settings, and returns a reference to what the
 * tree owns. Images and sprites share one template, so an Art means the same for both.
 */
#include "scenes/pieces/Basics.h"

namespace scenes {
namespace {

template <class Kind>
Kind& addPicture(Node& parent, const Art& art) {
    // A nameless picture is found in the tree by its whole art path.
    Node& node = parent.addChild(art.name.empty() ? art.art : art.name, art.at);
    node.setScale(art.scale);
    node.angle = art.angle;
    node.setShown(art.shown);
    auto& image = node.add<Kind>(art.art);
    image.colour = art.colour;
    image.order = art.order;
    return image;
}

// Overwrites the order of every visual in the subtree, including one set through Art.
void setOrder(Node& node, int order) {
    for (const auto& component : node.components())
        if (auto* visual = dynamic_cast<Visual*>(component.get())) visual->order = order;
    for (const auto& child : node.children()) setOrder(*child, order);
}

} // namespace

Node& addHidden(Node& parent, std::string name, Vec2 at) {
    Node& node = parent.addChild(std::move(name), at);
    node.hide();
    return node;
}

Node& addSwappedView(Node& parent, std::string name, bool shown, Vec2 at) {
    Node& view = parent.addChild(std::move(name), at);
    view.setPicturesOnlyWhileShown(true);
    view.setShown(shown);
    return view;
}

Image& addImage(Node& parent, const Art& art) { return addPicture<Image>(parent, art); }

Sprite& addSprite(Node& parent, const Art& art) { return addPicture<Sprite>(parent, art); }

Text& addText(Node& parent, const Words& words) {
    auto& text =
        parent.addChild(words.name, words.at)
            .add<Text>(words.text, TextStyle{.size = words.size, .width = words.width, .outline = words.outline});
    text.colour = words.colour;
    return text;
}

Image& addWash(Node& parent, std::string name, Colour colour) {
    auto& wash = parent.addChild(std::move(name)).add<Image>();
    wash.size = kWidestView;
    wash.colour = colour;
    return wash;
}

Image& addTouchArea(Node& parent, std::string name, Vec2 at, Vec2 size) {
    auto& area = parent.addChild(std::move(name), at).add<Image>();
    area.size = size;
    // Clear but still enabled, so that it goes on taking touches.
    area.colour.a = 0;
    area.acceptsTouches = true;
    return area;
}

Collider& addTarget(Node& parent, std::string name, Vec2 at, Vec2 size) {
    return parent.addChild(std::move(name), at).add<Collider>(size);
}

Node& addAmongSprites(Node& parent, std::string name, Vec2 at, int order, const std::function<void(Node&)>& build) {
    Node& anchor = parent.addChild(std::move(name), at);
    Node& inside = anchor.addChild("CanvasUnits");
    // Shrinks canvas units to world units: at 100 to the world unit, a picture 200 wide would be 2
    // wide.
    inside.setScale(1 / kCanvasPerWorldUnit);
    build(inside);
    // Has to follow build, as it reaches only the nodes that exist by now; anything added later
    // keeps its own order.
    setOrder(inside, order);
    return anchor;
}

} // namespace scenes
