#pragma once

#include <string>
#include <string_view>

namespace platform {

enum class PictureKind { Png, Jpeg, Gif };

struct PictureCheck {
    /// Why the picture may not be decoded; empty when it may.
    std::string refusal;
    PictureKind kind{};

    bool passed() const { return refusal.empty(); }
};

/// Reads a picture from outside the way the decoder of its kind will, without decoding it, and lets through only a
/// PNG, JPEG or GIF file in which every size that the decoder allocates for, each frame's included, is at most
/// `mostPixels` on a side. Anything that its decoder might read otherwise than this check, it refuses.
PictureCheck checkPicture(std::string_view bytes, int mostPixels);

} // namespace platform
