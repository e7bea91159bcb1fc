#include "platform/services/PictureCheck.h"

#include <array>
#include <cstdint>

namespace platform {
namespace {

unsigned byteAt(std::string_view bytes, std::size_t at) { return static_cast<unsigned char>(bytes[at]); }
unsigned bigEndian16(std::string_view bytes, std::size_t at) { return byteAt(bytes, at) << 8 | byteAt(bytes, at + 1); }
unsigned bigEndian32(std::string_view bytes, std::size_t at) {
    return bigEndian16(bytes, at) << 16 | bigEndian16(bytes, at + 2);
}

std::optional<PictureSize> pngSize(std::string_view bytes) {
    constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    constexpr std::size_t kHeaderEnd = 24;
    if (!bytes.starts_with(kSignature) || bytes.size() < kHeaderEnd || bytes.substr(12, 4) != "IHDR") return {};
    return PictureSize{static_cast<int>(bigEndian32(bytes, 16) & 0x7fffffffU),
                       static_cast<int>(bigEndian32(bytes, 20) & 0x7fffffffU)};
}

std::optional<PictureSize> gifSize(std::string_view bytes) {
    if (!(bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a")) || bytes.size() < 10) return {};
    return PictureSize{static_cast<int>(byteAt(bytes, 6) | byteAt(bytes, 7) << 8),
                       static_cast<int>(byteAt(bytes, 8) | byteAt(bytes, 9) << 8)};
}

std::optional<PictureSize> jpegSize(std::string_view bytes) {
    if (bytes.size() < 4 || byteAt(bytes, 0) != 0xff || byteAt(bytes, 1) != 0xd8) return {};
    // Walks the segments to the first frame header, which holds the size.
    for (std::size_t at = 2; at + 9 <= bytes.size();) {
        if (byteAt(bytes, at) != 0xff) return {};
        const unsigned marker = byteAt(bytes, at + 1);
        if (marker == 0xff) {
            ++at;
            continue;
        }
        const bool isFrame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (isFrame)
            return PictureSize{static_cast<int>(bigEndian16(bytes, at + 7)),
                               static_cast<int>(bigEndian16(bytes, at + 5))};
        at += 2 + bigEndian16(bytes, at + 2);
    }
    return {};
}

} // namespace

std::optional<PictureSize> pictureSize(std::string_view bytes) {
    for (const auto reader : {pngSize, jpegSize, gifSize})
        if (const auto size = reader(bytes)) return size;
    return {};
}

} // namespace platform
