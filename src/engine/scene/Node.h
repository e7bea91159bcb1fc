#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Part.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr std::string_view kUntagged = "Untagged";

/// An object of a scene: a pose, some components and some children.
class Node final : public Object {
public:
    explicit Node(std::string name) : name_(std::move(name)) {}

    /// The pose, relative to the parent. The angle is in degrees, anticlockwise.
    Vec2 position{0, 0};
    float angle = 0;
    Vec2 scale{1, 1};

    std::string tag{kUntagged};
    /// A body also hears of the trigger contacts of its descendants.
    bool isBody = false;

    const std::string& name() const { return name_; }
    std::string path() const;

    void setScale(float uniform) { scale = {uniform, uniform}; }
    Affine toParent() const { return makeAffine(position, angle, scale); }
    Affine toWorld() const;
    Vec2 worldPosition() const;
    void setWorldPosition(Vec2 point);
    float worldAngle() const;
    void setWorldAngle(float degrees);

    /// Its own switch.
    bool isShown() const { return shown_; }
    /// Shown, like all its ancestors, and not destroyed.
    bool isActive() const { return active_; }
    void setShown(bool shown);
    void show() { setShown(true); }
    void hide() { setShown(false); }

    /// While it is hidden, the pictures that only it and its descendants hold are not loaded: for a large view that
    /// the scene swaps in behind a cover, so that the view out of sight takes no memory.
    bool picturesOnlyWhileShown() const { return picturesOnlyWhileShown_; }
    void setPicturesOnlyWhileShown(bool onlyWhileShown);
    /// Stays active, its scripts, routines and boxes going on, but is neither drawn nor touched: for a view that
    /// another covers whole for a while, and that must carry on as it was. Like a hidden one, a view marked to hold its
    /// pictures only while shown gives them back meanwhile.
    bool isOutOfSight() const { return outOfSight_; }
    void setOutOfSight(bool outOfSight);

    /// Stops it and its descendants at once and frees them at the end of the frame.
    void destroy();
    bool isDestroyed() const { return destroyed_; }
    void keepAcrossScenes();

    Node* parent() const { return parent_; }
    Node& addChild(std::string name, Vec2 at = {0, 0});
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    /// The first `count` children, or all of them if there are fewer: the ones a script numbers itself.
    std::span<const std::unique_ptr<Node>> firstChildren(int count) const {
        return std::span(children_).first(std::min(children_.size(), static_cast<std::size_t>(std::max(count, 0))));
    }
    Node& child(int index) const;
    /// The child that is that part of it: there, and named as the part says, or a SceneError that names both.
    Node& part(const Part& part) const;
    /// The same for a part that some scenes leave out: nothing if the child in that place is not that part, or if
    /// there is none.
    Node* optionalPart(const Part& part) const;
    /// Adds that part as its next child, named `owner` followed by the part's name, which must land in its place.
    Node& addPart(const Part& part, std::string_view owner = {}, Vec2 at = {0, 0});
    /// The first descendant of that name, active or not.
    Node& descendant(std::string_view name) const;
    bool isWithin(const Node& ancestor) const;

    /// Becomes the last child of `parent`, keeping its pose in the world.
    void setParent(Node& parent);
    /// Later siblings draw over earlier ones.
    void setSiblingIndex(int index);
    void bringToFront() { setSiblingIndex(parent_->childCount() - 1); }

    /// One added while the game runs wakes at the end of the frame, which leaves time to set it up.
    template <class T, class... Args>
    T& add(Args&&... args) {
        return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// Its first component of that type, if it has one.
    template <class T>
    T* find() const {
        for (const auto& component : components_)
            if (auto* found = dynamic_cast<T*>(component.get()); found && !component->isRemoved()) return found;
        return nullptr;
    }

    /// The same, where the scene data must have provided one.
    template <class T>
    T& get() const {
        if (T* found = find<T>()) return *found;
        throwMissing(typeid(T));
    }

    /// The components of that type on itself and its shown descendants, in tree order.
    template <class T>
    std::vector<T*> collect() {
        std::vector<T*> all;
        visitShown([&all](Node& node) {
            for (const auto& component : node.components_)
                if (auto* found = dynamic_cast<T*>(component.get()); found && !component->isRemoved())
                    all.push_back(found);
        });
        return all;
    }

    /// The first of itself and its shown descendants, in tree order, that passes `test`; it stops looking there.
    template <class Test>
    Node* firstShown(Test&& test) {
        if (test(*this)) return this;
        for (const auto& child : children_)
            if (child->shown_ && !child->destroyed_)
                if (Node* found = child->firstShown(test)) return found;
        return nullptr;
    }

    /// Calls `visit` on itself and its shown descendants, in tree order. It must not change the tree.
    template <class Visit>
    void visitShown(Visit&& visit) {
        visit(*this);
        for (const auto& child : children_)
            if (child->shown_ && !child->destroyed_) child->visitShown(visit);
    }

    /// Calls `visit` on itself and all its descendants, shown or not, in tree order: for checks of scene data.
    template <class Visit>
    void visitAll(Visit&& visit) const {
        visit(*this);
        for (const auto& child : children_)
            if (!child->destroyed_) child->visitAll(visit);
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class SceneTree;

    Component& attach(std::unique_ptr<Component> component);
    [[noreturn]] void throwMissing(const std::type_info& type) const;
    Node* findDescendant(std::string_view name) const;
    Vec2 worldScale() const;
    std::unique_ptr<Node> detach();
    void refreshActivity();
    void markActivity(std::vector<Component*>& affected);
    void markDestroyed();

    std::string name_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool shown_ = true;
    bool active_ = true;
    bool destroyed_ = false;
    bool picturesOnlyWhileShown_ = false;
    bool outOfSight_ = false;
};

} // namespace engine
