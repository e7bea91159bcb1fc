#include "platform/services/PictureCheck.h"

#include <array>
#include <cstdint>
#include <fmt/core.h>

namespace platform {
namespace {

/// Ends the check with its reason.
struct Refused {
    std::string why;
};

/// The file, read front to back. Reading past its end refuses it: a cut-off picture is not decoded.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    bool atEnd() const { return at_ == bytes_.size(); }
    std::string_view take(std::size_t count) {
        if (count > bytes_.size() - at_) throw Refused{"it ends in the middle"};
        const std::string_view taken = bytes_.substr(at_, count);
        at_ += count;
        return taken;
    }
    void skip(std::size_t count) { take(count); }
    unsigned byte() { return static_cast<unsigned char>(take(1)[0]); }
    unsigned bigEndian16() { return byte() << 8 | byte(); }
    std::uint32_t bigEndian32() { return bigEndian16() << 16 | bigEndian16(); }
    unsigned littleEndian16() { return byte() | byte() << 8; }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

void checkSize(const char* what, std::uint32_t width, std::uint32_t height, int mostPixels) {
    const auto most = static_cast<std::uint32_t>(mostPixels);
    if (width == 0 || height == 0 || width > most || height > most)
        throw Refused{fmt::format("{} of {}x{} is too big or empty", what, width, height)};
}

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);
constexpr std::uint32_t kLongestPngChunk = 0x7fffffff;
constexpr std::uint32_t kPngHeaderLength = 13;
/// The sequence number, the size and the place of an animation frame, and its timing.
constexpr std::uint32_t kPngFrameLength = 26;

/// The header's size, and that of every frame of an animated PNG, chunk by chunk up to the end.
void checkPng(Reader& in, int mostPixels) {
    in.skip(kPngSignature.size());
    for (bool first = true; !in.atEnd(); first = false) {
        const std::uint32_t length = in.bigEndian32();
        const std::string_view type = in.take(4);
        if (length > kLongestPngChunk) throw Refused{"a chunk is longer than a PNG allows"};
        if (first != (type == "IHDR")) throw Refused{"its header is not its one first chunk"};
        std::uint32_t left = length;
        if (type == "IHDR" || type == "fcTL") {
            if (length < (type == "IHDR" ? kPngHeaderLength : kPngFrameLength)) throw Refused{"a chunk is too short"};
            if (type == "fcTL") in.skip(4);
            const std::uint32_t width = in.bigEndian32();
            checkSize(type == "IHDR" ? "a picture" : "a frame", width, in.bigEndian32(), mostPixels);
            left -= type == "IHDR" ? 8 : 12;
        }
        in.skip(left);
        in.skip(4); // Its checksum.
        if (type == "IEND") return;
    }
}

bool isJpegFrame(unsigned marker) {
    // Of the markers from C0 to CF, these three are no frame headers: the Huffman tables, a reserved one and the
    // arithmetic coding's conditions.
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

/// The decoder takes its size from the first frame header and refuses a second one, so the segments are walked as
/// it walks them, up to that header.
void checkJpeg(Reader& in, int mostPixels) {
    constexpr unsigned kStartOfScan = 0xda;
    constexpr unsigned kEnd = 0xd9;
    constexpr unsigned kStart = 0xd8;
    constexpr unsigned kFirstRestart = 0xd0;
    constexpr unsigned kTemporary = 0x01;
    in.skip(2);
    for (;;) {
        if (in.byte() != 0xff) throw Refused{"there are stray bytes between its segments"};
        unsigned marker = in.byte();
        while (marker == 0xff) marker = in.byte();
        // These stand alone, with no length.
        if ((marker >= kFirstRestart && marker < kStart) || marker == kTemporary) continue;
        if (marker == kStartOfScan || marker == kEnd || marker == kStart || marker == 0)
            throw Refused{"it has no frame header before its data"};
        const unsigned length = in.bigEndian16();
        if (length < 2) throw Refused{"a segment is too short"};
        if (!isJpegFrame(marker)) {
            in.skip(length - 2);
            continue;
        }
        in.skip(1); // The precision.
        const unsigned height = in.bigEndian16();
        const unsigned width = in.bigEndian16();
        const unsigned components = in.byte();
        // Grey, colour, or the four inks of print: a picture has no other, and each one costs a buffer.
        if (components != 1 && components != 3 && components != 4)
            throw Refused{fmt::format("it has {} colour components", components)};
        if (length < 8 + 3 * components) throw Refused{"its frame header is too short"};
        return checkSize("a picture", width, height, mostPixels);
    }
}

void skipGifSubBlocks(Reader& in) {
    while (const unsigned length = in.byte()) in.skip(length);
}

void skipGifColourTable(Reader& in, unsigned flags) {
    constexpr unsigned kHasTable = 0x80;
    if (flags & kHasTable) in.skip(3U << ((flags & 7U) + 1));
}

/// The screen and every frame, block by block up to the end: each frame declares a size of its own.
void checkGif(Reader& in, int mostPixels) {
    constexpr unsigned kExtension = 0x21;
    constexpr unsigned kFrame = 0x2c;
    constexpr unsigned kTrailer = 0x3b;
    in.skip(6);
    const unsigned screenWidth = in.littleEndian16();
    checkSize("a screen", screenWidth, in.littleEndian16(), mostPixels);
    const unsigned flags = in.byte();
    in.skip(2);
    skipGifColourTable(in, flags);
    int frames = 0;
    while (!in.atEnd()) {
        const unsigned block = in.byte();
        if (block == kTrailer) break;
        if (block == kExtension) {
            in.skip(1);
            skipGifSubBlocks(in);
        } else if (block == kFrame) {
            in.skip(4);
            const unsigned width = in.littleEndian16();
            checkSize("a frame", width, in.littleEndian16(), mostPixels);
            skipGifColourTable(in, in.byte());
            in.skip(1); // The least code size.
            skipGifSubBlocks(in);
            ++frames;
        } else {
            // The decoder would skip it and look further, perhaps inside a frame that this check stepped over.
            throw Refused{"there is a stray byte between its blocks"};
        }
    }
    if (frames == 0) throw Refused{"it has no frame"};
}

struct Kind {
    PictureKind kind;
    const char* name;
    bool (*matches)(std::string_view);
    void (*check)(Reader&, int);
};

constexpr std::array kKinds{
    Kind{PictureKind::Png, "PNG", [](std::string_view bytes) { return bytes.starts_with(kPngSignature); }, checkPng},
    Kind{PictureKind::Jpeg, "JPEG", [](std::string_view bytes) { return bytes.starts_with("\xff\xd8"); }, checkJpeg},
    Kind{PictureKind::Gif, "GIF",
         [](std::string_view bytes) { return bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a"); }, checkGif},
};

} // namespace

PictureCheck checkPicture(std::string_view bytes, int mostPixels) {
    for (const Kind& kind : kKinds) {
        if (!kind.matches(bytes)) continue;
        try {
            Reader in(bytes);
            kind.check(in, mostPixels);
            return {.kind = kind.kind};
        } catch (const Refused& refused) {
            return {.refusal = fmt::format("the {} can't be decoded safely: {}", kind.name, refused.why),
                    .kind = kind.kind};
        }
    }
    return {.refusal = "it is no PNG, JPEG or GIF picture"};
}

} // namespace platform
