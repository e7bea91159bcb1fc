#pragma once

#include "engine/host/Catalog.h"

namespace engine {

/// A baked picture, by name. Holding one keeps it loaded; naming one that doesn't exist is a SceneError.
class Picture {
public:
    Picture() = default;
    Picture(std::string_view name);
    Picture(const char* name) : Picture(std::string_view(name)) {}
    Picture(const std::string& name) : Picture(std::string_view(name)) {}
    /// One that the platform made while the game runs.
    explicit Picture(std::shared_ptr<const PictureInfo> info) : info_(std::move(info)) {}

    const PictureInfo* info() const { return info_.get(); }
    explicit operator bool() const { return info_ != nullptr; }
    bool operator==(const Picture&) const = default;

private:
    std::shared_ptr<const PictureInfo> info_;
};

} // namespace engine
