#pragma once

#include <optional>
#include <string_view>

namespace platform {

struct PictureSize {
    int width;
    int height;
};

/// The size that a PNG, JPEG or GIF file gives in its header, read without decoding it. Nothing for anything else.
std::optional<PictureSize> pictureSize(std::string_view bytes);

} // namespace platform
