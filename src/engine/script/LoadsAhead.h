#pragma once

#include "engine/scene/Node.h"
#include "engine/script/Script.h"

namespace engine {

/// Has the pictures of a view that is put away loaded as soon as its own node shows, well ahead of the view: for a
/// view that only ever follows another, so that it takes no memory before it can come.
class LoadsAhead : public Script {
public:
    Ref<Node> view;

private:
    void onEnable() override {
        if (view) view->setPicturesOnlyWhileShown(false);
    }
};

} // namespace engine
