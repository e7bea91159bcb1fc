#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// A mistake in scene data: a picture, sound, scene, node or reference that is not there.
/// On its way out of the engine it is told which scene and node it happened in.
class SceneError : public std::runtime_error {
public:
    explicit SceneError(const std::string& what, bool located = false) : std::runtime_error(what), located_(located) {}
    bool isLocated() const { return located_; }

private:
    bool located_;
};

} // namespace engine
