#include "platform/sdl/TextSetting.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace platform {

using engine::Align;

namespace {

/// The type library's faces are opened and closed one at a time, whichever thread does it; once open, each is
/// used by one thread at a time.
std::mutex& facesOpening() {
    static std::mutex opening;
    return opening;
}

/// The size a face opens at.
constexpr int kOpeningSize = 32;

/// The size that each open face is set to, under `facesOpening`: each face is used by one thread at a time.
std::map<const TTF_Font*, int>& sizesOfFaces() {
    static std::map<const TTF_Font*, int> sizes;
    return sizes;
}

/// As many as a phone has cores to spare, with the game's own thread and the decoding of pictures beside them.
constexpr unsigned kMostSetters = 4;

/// That of the pictures, so that the renderer draws text in the same ways as them and prepares no more of those.
constexpr Uint32 kFormat = SDL_PIXELFORMAT_RGBA32;
/// An outline is the text stamped this many times round a circle.
constexpr int kOutlineStamps = 16;

bool isInk(Uint32 pixel) { return (pixel >> 24U) != 0; }

/// The columns of a row of pixels that are not wholly clear: from, to (one past).
using InkedSpan = std::pair<int, int>;

/// The text's own pixels, in `kFormat`, stamped round a circle of `reach` pixels, in white, as the stamps would lie
/// over each other.
Surface outlineOf(const SDL_Surface& text, int reach) {
    Surface outline(SDL_CreateRGBSurfaceWithFormat(0, text.w + 2 * reach, text.h + 2 * reach, 32, kFormat));
    if (!outline) return {};
    std::array<float, 256> clearOf{};
    for (std::size_t alpha = 0; alpha < clearOf.size(); ++alpha) clearOf[alpha] = 1 - static_cast<float>(alpha) / 255;
    // How much of each of the text's pixels it leaves clear, read once rather than once for every stamp; and on each
    // row the span that holds ink. Type leaves most of its box clear, and a clear pixel leaves what it is stamped on
    // as it is, so only the spans are stamped: the products come out the same to the last bit.
    std::vector<float> textClear(static_cast<std::size_t>(text.w) * text.h, 1);
    std::vector<InkedSpan> inked(static_cast<std::size_t>(text.h), {0, 0});
    for (int y = 0; y < text.h; ++y) {
        const auto* from = static_cast<const Uint32*>(text.pixels) + std::ptrdiff_t{y} * text.pitch / 4;
        const auto* first = std::find_if(from, from + text.w, isInk);
        if (first == from + text.w) continue;
        const auto last = std::find_if(std::reverse_iterator(from + text.w), std::reverse_iterator(first), isInk);
        InkedSpan& span = inked[static_cast<std::size_t>(y)];
        span = {static_cast<int>(first - from), static_cast<int>(last.base() - from)};
        float* to = textClear.data() + std::ptrdiff_t{y} * text.w;
        for (int x = span.first; x < span.second; ++x) to[x] = clearOf[from[x] >> 24U];
    }
    // How much of each pixel the stamps leave clear, multiplied over them all, in the order of the stamps.
    std::vector<float> clear(static_cast<std::size_t>(outline->w) * outline->h, 1);
    for (int i = 0; i < kOutlineStamps; ++i) {
        const engine::Vec2 offset =
            engine::rotated({static_cast<float>(reach), 0}, 360.F * static_cast<float>(i) / kOutlineStamps);
        const int left = reach + static_cast<int>(std::lround(offset.x));
        const int top = reach + static_cast<int>(std::lround(-offset.y));
        for (int y = 0; y < text.h; ++y) {
            const auto [begin, end] = inked[static_cast<std::size_t>(y)];
            const float* from = textClear.data() + std::ptrdiff_t{y} * text.w;
            float* to = clear.data() + std::ptrdiff_t{y + top} * outline->w + left;
            for (int x = begin; x < end; ++x) to[x] *= from[x];
        }
    }
    for (int y = 0; y < outline->h; ++y) {
        auto* row = static_cast<Uint32*>(outline->pixels) + std::ptrdiff_t{y} * outline->pitch / 4;
        const float* from = clear.data() + std::ptrdiff_t{y} * outline->w;
        for (int x = 0; x < outline->w; ++x)
            row[x] =
                from[x] == 1 ? 0xffffffU : (static_cast<Uint32>(std::lround((1 - from[x]) * 255)) << 24U) | 0xffffffU;
    }
    return outline;
}

/// Sampling reads a texel on each side of where it falls, and a little more where the text is drawn smaller than it
/// is set: so many clear texels kept round the ink leave every pixel as it was with the whole box, to within the
/// rounding of where the corners fall.
constexpr int kClearKept = 2;

/// Leaves out the rows and columns round the ink that are clear, which are most of a large letter's box and cost as
/// much to blend as the ink.
InkedPixels cutToInk(Surface pixels) {
    const SDL_Rect whole{0, 0, pixels->w, pixels->h};
    int left = whole.w;
    int right = -1;
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < whole.h; ++y) {
        const auto* row = static_cast<const Uint32*>(pixels->pixels) + std::ptrdiff_t{y} * pixels->pitch / 4;
        const auto* first = std::find_if(row, row + whole.w, isInk);
        if (first == row + whole.w) continue;
        const auto last = std::find_if(std::reverse_iterator(row + whole.w), std::reverse_iterator(first), isInk);
        left = std::min(left, static_cast<int>(first - row));
        right = std::max(right, static_cast<int>(last.base() - row));
        if (top < 0) top = y;
        bottom = y + 1;
    }
    if (top < 0) return {std::move(pixels), whole};
    const int keptLeft = std::max(left - kClearKept, 0);
    const int keptTop = std::max(top - kClearKept, 0);
    const SDL_Rect place{keptLeft, keptTop, std::min(right + kClearKept, whole.w) - keptLeft,
                         std::min(bottom + kClearKept, whole.h) - keptTop};
    Surface cut(SDL_CreateRGBSurfaceWithFormat(0, place.w, place.h, 32, kFormat));
    if (!cut) return {std::move(pixels), whole};
    for (int y = 0; y < place.h; ++y)
        std::memcpy(static_cast<char*>(cut->pixels) + std::ptrdiff_t{y} * cut->pitch,
                    static_cast<const char*>(pixels->pixels) + std::ptrdiff_t{y + place.y} * pixels->pitch +
                        std::ptrdiff_t{place.x} * 4,
                    static_cast<std::size_t>(place.w) * 4);
    return {std::move(cut), place};
}

} // namespace

void FaceCloser::operator()(TTF_Font* face) const {
    const std::scoped_lock opening(facesOpening());
    sizesOfFaces().erase(face);
    TTF_CloseFont(face);
}

Face openFace(const std::string& fontFile) {
    const std::scoped_lock opening(facesOpening());
    Face face(TTF_OpenFont(fontFile.c_str(), kOpeningSize));
    if (face) sizesOfFaces()[face.get()] = kOpeningSize;
    return face;
}

namespace {

void useSize(TTF_Font& font, int size) {
    // Setting a face to a size, even the one it has, throws away every glyph it has drawn, and drawing them all again
    // cost about 2 ms each time a text changed, as when a line is typed out word by word.
    bool resized = false;
    {
        const std::scoped_lock opening(facesOpening());
        resized = std::exchange(sizesOfFaces()[&font], size) != size;
    }
    if (resized) TTF_SetFontSize(&font, size);
}

/// How many bytes the first `letters` letters of the text take.
std::size_t bytesOfLetters(std::string_view text, int letters) {
    std::size_t at = 0;
    for (int counted = 0; at < text.size() && counted < letters; ++counted) do
            ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0U) == 0x80U);
    return at;
}

int widthOf(TTF_Font& font, const std::string& text) {
    int width = 0;
    TTF_SizeUTF8(&font, text.c_str(), &width, nullptr);
    return width;
}

} // namespace

SetText setText(TTF_Font& font, const TextKey& key) {
    useSize(font, key.size);
    TTF_SetFontWrappedAlign(&font, key.align == Align::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                   : key.align == Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                               : TTF_WRAPPED_ALIGN_CENTER);
    const Surface set(TTF_RenderUTF8_Blended_Wrapped(&font, key.text.c_str(), {255, 255, 255, 255}, key.width));
    Surface pixels(set ? SDL_ConvertSurfaceFormat(set.get(), kFormat, 0) : nullptr);
    if (!pixels) return {};
    // Set once, it costs two pictures in each frame instead of one for every stamp.
    Surface outline = key.outline > 0 ? outlineOf(*pixels, key.outline) : nullptr;
    const engine::Vec2 size{pixels->w, pixels->h};
    return {size, cutToInk(std::move(pixels)), outline ? cutToInk(std::move(outline)) : InkedPixels{}};
}

TextKey lineKey(const TextKey& text, const LaidLine& line) {
    return {.text = line.text, .size = text.size, .outline = text.outline};
}

Layout layOut(TTF_Font& font, const TextKey& key) {
    if (key.text.empty()) return {};
    useSize(font, key.size);
    Layout layout;
    const int lineSkip = TTF_FontLineSkip(&font);
    for (std::string_view rest = key.text; !rest.empty();) {
        // A new line in the text ends the line, and is left out of it.
        const std::size_t newLine = rest.find('\n');
        if (newLine == 0) {
            layout.lines.push_back({"", 0, lineSkip * static_cast<int>(layout.lines.size())});
            rest.remove_prefix(1);
            continue;
        }
        const std::string_view paragraph = rest.substr(0, newLine);
        const std::string measured(paragraph);
        int extent = 0;
        int fits = 0;
        TTF_MeasureUTF8(&font, measured.c_str(), key.width, &extent, &fits);
        std::size_t taken = bytesOfLetters(paragraph, fits);
        if (taken < paragraph.size()) {
            // The line ends with the last space that fits, and keeps it: the type aligns the line with it.
            const std::size_t space = taken > 0 ? paragraph.rfind(' ', taken - 1) : std::string_view::npos;
            if (space != std::string_view::npos && space > 0) taken = space + 1;
            // A letter that is wider than the whole line still goes on one.
            taken = std::max(taken, bytesOfLetters(paragraph, 1));
        }
        layout.lines.push_back(
            {std::string(paragraph.substr(0, taken)), 0, lineSkip * static_cast<int>(layout.lines.size())});
        rest.remove_prefix(taken);
        if (taken == paragraph.size() && newLine != std::string_view::npos) rest.remove_prefix(1);
    }
    // The type gives a wrapped text the whole width, but for a lone line set from the left, which it gives its own.
    const bool whole = layout.lines.size() > 1 || key.align != Align::Left;
    const int width = whole ? key.width : widthOf(font, layout.lines.front().text);
    // Of a centred line's free room, the type gives the odd pixel to its left.
    for (LaidLine& line : layout.lines) {
        const int free = width - widthOf(font, line.text);
        line.x = key.align == Align::Left ? 0 : key.align == Align::Right ? free : (free + 1) / 2;
    }
    layout.size = {width, lineSkip * static_cast<int>(layout.lines.size())};
    return layout;
}

TextSetters::~TextSetters() {
    for (std::jthread& worker : workers_) worker.request_stop();
    workers_.clear();
}

void TextSetters::start(const TextKey& key) {
    const std::scoped_lock lock(mutex_);
    if (!jobs_.try_emplace(key).second) return;
    ++unclaimed_;
    // The threads start with the first text, so that a renderer that is never asked ahead has none.
    if (workers_.empty())
        for (unsigned i = 0; i < std::clamp(std::thread::hardware_concurrency(), 1U, kMostSetters); ++i)
            workers_.emplace_back([this](const std::stop_token& stop) { work(stop); });
    jobAdded_.notify_one();
}

void TextSetters::work(const std::stop_token& stop) {
    // Without a face of its own, it leaves its texts to whoever takes them.
    if (const Face font = openFace(fontFile_)) {
        std::unique_lock lock(mutex_);
        while (jobAdded_.wait(lock, stop, [this] { return unclaimed_ > 0; })) {
            const auto job = std::ranges::find_if(jobs_, [](const auto& entry) { return !entry.second.claimed; });
            job->second.claimed = true;
            --unclaimed_;
            lock.unlock();
            SetText set = setText(*font, job->first);
            lock.lock();
            job->second.set = std::move(set);
            job->second.done = true;
            finished_.notify_all();
        }
    }
}

std::optional<SetText> TextSetters::take(const TextKey& key, TTF_Font& font) {
    std::unique_lock lock(mutex_);
    const auto job = jobs_.find(key);
    if (job == jobs_.end()) return std::nullopt;
    // Rather than wait for a thread to come to it.
    if (!job->second.claimed) {
        jobs_.erase(job);
        --unclaimed_;
        lock.unlock();
        return setText(font, key);
    }
    finished_.wait(lock, [&job] { return job->second.done; });
    SetText set = std::move(job->second.set);
    jobs_.erase(job);
    return set;
}

void TextSetters::dropUntaken() {
    const std::scoped_lock lock(mutex_);
    std::erase_if(jobs_, [](const auto& entry) { return entry.second.done; });
}

} // namespace platform
