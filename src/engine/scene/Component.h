#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneError.h"

#include <string>
#include <vector>

namespace engine {

class Node;
struct PictureInfo;

/// Something attached to a node: a picture, a trigger box, a sound source, a script.
class Component : public Object {
public:
    /// What the tree's draw list needs to tell apart, which it does for every component whenever the tree changes:
    /// asking is cheaper than a cast.
    enum class Role { Other, Visual, Canvas, Clip };

    virtual Role role() const { return Role::Other; }
    /// Adds a hold for each picture that it keeps, so that the scene knows what a part of it put away holds.
    virtual void addPictures(std::vector<const PictureInfo*>& /*held*/) const {}

    Node& node() const { return *node_; }
    const std::string& name() const;

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    void enable() { setEnabled(true); }
    void disable() { setEnabled(false); }

    /// Enabled, on an active node, in a scene that is running.
    bool isLive() const { return live_; }

    /// Stops it at once and frees it at the end of the frame.
    void remove();
    bool isRemoved() const { return removed_; }

    /// Runs `action` on this component's behalf, so that a mistake in the scene data says where it was found.
    template <class Action>
    void guarded(Action&& action) const {
        try {
            action();
        } catch (const SceneError& error) {
            rethrowLocated(error);
        }
    }

protected:
    /// The node has become active for the first time, whether or not the component is enabled.
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    /// Just before it is freed, if it was ever created.
    virtual void onDestroy() {}

private:
    friend class Node;
    friend class SceneTree;

    /// Calls whichever hooks are due after a change of activity.
    void wake();
    void finish();
    [[noreturn]] void rethrowLocated(const SceneError& error) const;

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool removed_ = false;
};

} // namespace engine
