#include "Art.h"

#include "Sheet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/core.h>
#include <functional>
#include <librsvg/rsvg.h>
#include <memory>
#include <optional>
#include <vector>

namespace baker {
namespace {

/// How far beyond its viewBox a symbol is searched for art that would be cut off, in pixels.
constexpr int kMargin = 96;
constexpr int kFaintAlpha = 40;
/// How many pixels around a sample smoothing takes in, with one to spare for rounding.
constexpr int kSmoothingReach = 2;
/// A picture's opaque parts are noted up to this many, and down to this size, in pixels.
constexpr std::size_t kMostSolidAreas = 3;
constexpr double kLeastSolidPixels = 48 * 48;
/// The screens that every picture is baked for, in pixels to a canvas unit, the sharpest last: 720 x 1280, on which
/// the game is laid out, and 1080 x 1920. The sharpest keeps the plain file name.
constexpr std::array kScreenScales{1.0, 1.5};
/// The side of the bake of a picture of one colour throughout, which stretched to any size shows the same.
constexpr int kFlatSide = 4;

struct Unref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
using Pixels = std::unique_ptr<GdkPixbuf, Unref>;

void check(bool succeeded, GError*& error) {
    if (succeeded) return;
    const std::string message = error ? error->message : "it can't be drawn";
    g_clear_error(&error);
    throw std::runtime_error(message);
}

int widthOf(const Pixels& pixels) { return gdk_pixbuf_get_width(pixels.get()); }
int heightOf(const Pixels& pixels) { return gdk_pixbuf_get_height(pixels.get()); }

guchar* pixelAt(const Pixels& pixels, int x, int y) {
    return gdk_pixbuf_get_pixels(pixels.get()) + std::ptrdiff_t{y} * gdk_pixbuf_get_rowstride(pixels.get()) +
           std::ptrdiff_t{x} * 4;
}

Pixels render(const std::string& svg, int width, int height) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, Unref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    check(handle != nullptr, error);

    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), &cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), &cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    check(rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error), error);
    cairo_surface_flush(surface.get());

    // Cairo's pixels are premultiplied ARGB words; a PNG wants straight RGBA bytes.
    Pixels pixels(gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, width, height));
    const auto* from = reinterpret_cast<const guint32*>(cairo_image_surface_get_data(surface.get()));
    for (int y = 0; y < height; ++y)
        for (guchar *to = pixelAt(pixels, 0, y), *end = pixelAt(pixels, width, y); to != end; to += 4, ++from) {
            const guint32 alpha = *from >> 24U;
            for (unsigned c = 0; c < 3; ++c) to[c] = alpha ? ((*from >> (16 - 8 * c)) & 0xffU) * 255 / alpha : 0;
            to[3] = alpha;
        }
    return pixels;
}

/// In pixels.
std::optional<Box> inkedArea(const Pixels& pixels, int leastAlpha) {
    const int width = widthOf(pixels);
    int left = width;
    int right = -1;
    int top = heightOf(pixels);
    int bottom = -1;
    for (int y = 0; y < heightOf(pixels); ++y) {
        const guchar* row = pixelAt(pixels, 0, y);
        for (int x = 0; x < width; ++x)
            if (row[x * 4 + 3] >= leastAlpha) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = y;
            }
    }
    if (right < 0) return {};
    return Box{1.0 * left, 1.0 * top, right + 1.0 - left, bottom + 1.0 - top};
}

/// The largest rectangle of marked pixels. A row at a time, each column's run of marked pixels ending in that row
/// stands as a bar, and the largest rectangle under the bars is found with a stack of those still rising.
Box largestRectangle(const std::vector<bool>& marked, int width, int height) {
    std::vector<int> runs(static_cast<std::size_t>(width) + 1, 0);
    std::vector<int> rising;
    long best = 0;
    Box found{};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int& run = runs[static_cast<std::size_t>(x)];
            run = marked[static_cast<std::size_t>(y) * width + x] ? run + 1 : 0;
        }
        rising.clear();
        for (int x = 0; x <= width; ++x) {
            while (!rising.empty() && runs[rising.back()] >= runs[x]) {
                const int tall = runs[rising.back()];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                if (const long area = long{tall} * (x - left); area > best)
                    best = area, found = {1.0 * left, y + 1.0 - tall, 1.0 * (x - left), 1.0 * tall};
            }
            rising.push_back(x);
        }
    }
    return found;
}

/// Rectangles of the pixels that `marked` picks that do not overlap, the largest first, each less `inset` on every
/// side: a few, as long as they are worth drawing apart. In pixels.
std::vector<Box> areasWhere(const Pixels& pixels, int inset, const std::function<bool(int, int)>& marked) {
    const int width = widthOf(pixels);
    const int height = heightOf(pixels);
    std::vector<bool> picked(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picked[static_cast<std::size_t>(y) * width + x] = marked(x, y);
    std::vector<Box> found;
    while (found.size() < kMostSolidAreas) {
        const Box box = largestRectangle(picked, width, height);
        if (box.width <= 2 * inset || box.height <= 2 * inset || box.width * box.height < kLeastSolidPixels ||
            (!found.empty() && box.width * box.height < found.front().width * found.front().height / 4))
            break;
        for (auto y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.height); ++y)
            std::fill_n(picked.begin() + static_cast<std::ptrdiff_t>(y) * width + static_cast<std::ptrdiff_t>(box.x),
                        static_cast<std::ptrdiff_t>(box.width), false);
        found.push_back({box.x + inset, box.y + inset, box.width - 2 * inset, box.height - 2 * inset});
    }
    return found;
}

/// Where the picture is wholly opaque.
std::vector<Box> solidAreas(const Pixels& pixels, int inset) {
    return areasWhere(pixels, inset, [&pixels](int x, int y) { return pixelAt(pixels, x, y)[3] == 255; });
}

/// Where it is wholly clear inside its inked box: the gaps between the parts of a picture such as a spray of
/// hearts, which need no drawing.
std::vector<Box> clearAreas(const Pixels& pixels, int inset, const Box& inked) {
    return areasWhere(pixels, inset, [&pixels, &inked](int x, int y) {
        return x >= inked.x && x < inked.x + inked.width && y >= inked.y && y < inked.y + inked.height &&
               pixelAt(pixels, x, y)[3] == 0;
    });
}

/// Where both are.
std::optional<Box> overlap(const Box& one, const Box& other) {
    const double left = std::max(one.x, other.x);
    const double top = std::max(one.y, other.y);
    const double right = std::min(one.x + one.width, other.x + other.width);
    const double bottom = std::min(one.y + one.height, other.y + other.height);
    if (right <= left || bottom <= top) return {};
    return Box{left, top, right - left, bottom - top};
}

/// Whether every pixel is the same, colour and alpha alike.
bool isFlat(const Pixels& pixels) {
    const guchar* first = pixelAt(pixels, 0, 0);
    for (int y = 0; y < heightOf(pixels); ++y)
        for (int x = 0; x < widthOf(pixels); ++x)
            if (!std::equal(first, first + 4, pixelAt(pixels, x, y))) return false;
    return true;
}

/// Gives clear pixels the colour of a painted neighbour; left black, they would show as a dark rim when scaled.
/// Returns whether the picture is wholly opaque.
bool spreadEdgeColours(const Pixels& pixels) {
    const int width = widthOf(pixels);
    const int height = heightOf(pixels);
    bool opaque = true;
    for (int y = 0; y < height; ++y) {
        const std::array<guchar*, 3> rows{pixelAt(pixels, 0, std::max(y - 1, 0)), pixelAt(pixels, 0, y),
                                          pixelAt(pixels, 0, std::min(y + 1, height - 1))};
        for (int x = 0; x < width; ++x) {
            guchar* pixel = rows[1] + std::ptrdiff_t{x} * 4;
            opaque = opaque && pixel[3] == 255;
            if (pixel[3] != 0) continue;
            for (const guchar* row : rows)
                for (std::ptrdiff_t nx = std::max(x - 1, 0); nx <= std::min(x + 1, width - 1); ++nx)
                    if (row[nx * 4 + 3] != 0) std::copy_n(row + nx * 4, 3, pixel);
        }
    }
    return opaque;
}

struct Bake {
    fs::path file;
    bool opaque;
    /// Where it is not clear, in the sheet's units, with a pixel to spare for the smoothing at its edge.
    Box ink;
    /// Where it is wholly opaque, in the sheet's units, so far in from any other pixel that smoothing never reaches
    /// one.
    std::vector<Box> solid;
    /// Where it is wholly clear within its ink, as far in from any other pixel.
    std::vector<Box> clear;
    bool flat;
};

/// The smallest box around both.
Box unite(const Box& one, const Box& other) {
    const double left = std::min(one.x, other.x);
    const double top = std::min(one.y, other.y);
    return {left, top, std::max(one.x + one.width, other.x + other.width) - left,
            std::max(one.y + one.height, other.y + other.height) - top};
}

/// Draws the symbol for a screen of `screenScale` pixels to the canvas unit.
Bake bakeFor(const Job& job, const Sheet& sheet, const Symbol& symbol, double screenScale, bool sharpest) {
    const Box& box = symbol.box;
    const double pixelsPerUnit = screenScale * symbol.sharpness;
    const int width = static_cast<int>(std::ceil(box.width * pixelsPerUnit));
    const int height = static_cast<int>(std::ceil(box.height * pixelsPerUnit));
    const int margin = symbol.bleeds ? 0 : kMargin;
    const double dx = box.width / width;
    const double dy = box.height / height;
    const Box outer{box.x - margin * dx, box.y - margin * dy, box.width + 2 * margin * dx,
                    box.height + 2 * margin * dy};
    const Pixels padded = render(sheet.isolate(symbol, outer), width + 2 * margin, height + 2 * margin);

    if (!inkedArea(padded, 1)) throw std::runtime_error("it is blank");
    if (const auto ink = inkedArea(padded, kFaintAlpha);
        ink && (std::min(ink->x, ink->y) < margin - 1 || ink->x + ink->width > margin + width + 1 ||
                ink->y + ink->height > margin + height + 1))
        throw std::runtime_error(fmt::format(
            R"(it is cut off; its art needs viewBox="{:.0f} {:.0f} {:.0f} {:.0f}" (or mark it data-bleed=""))",
            std::floor(outer.x + ink->x * dx - 1), std::floor(outer.y + ink->y * dy - 1),
            std::ceil(ink->width * dx + 3), std::ceil(ink->height * dy + 3)));

    const Pixels pixels(gdk_pixbuf_new_subpixbuf(padded.get(), margin, margin, width, height));
    const bool opaque = spreadEdgeColours(pixels);
    const Box inked = inkedArea(pixels, 1).value_or(Box{0, 0, 1.0 * width, 1.0 * height});
    const double left = std::max(inked.x - 1, 0.0);
    const double top = std::max(inked.y - 1, 0.0);
    const Box ink{box.x + left * dx, box.y + top * dy, (std::min(inked.x + inked.width + 1, 1.0 * width) - left) * dx,
                  (std::min(inked.y + inked.height + 1, 1.0 * height) - top) * dy};
    const auto inSheet = [&](std::vector<Box> areas) {
        for (Box& area : areas) area = {box.x + area.x * dx, box.y + area.y * dy, area.width * dx, area.height * dy};
        return areas;
    };
    const std::vector<Box> solid = inSheet(solidAreas(pixels, kSmoothingReach));
    const std::vector<Box> clear = inSheet(clearAreas(pixels, kSmoothingReach, inked));
    const std::string suffix = sharpest ? "" : fmt::format("@{:g}x", screenScale);
    const fs::path file = fs::path("art") / job.prefix() / (symbol.id + suffix + ".png");
    fs::create_directories((job.output / file).parent_path());
    // A flat picture, such as a curtain of one colour over the view, needs no more than a few texels: a full screen
    // of them would hold megabytes in memory for nothing. Its boxes stay those of its full size.
    const bool flat = isFlat(pixels);
    const Pixels saved = flat ? Pixels(gdk_pixbuf_new_subpixbuf(pixels.get(), 0, 0, std::min(width, kFlatSide),
                                                                std::min(height, kFlatSide)))
                              : Pixels(GDK_PIXBUF(g_object_ref(pixels.get())));
    GError* error = nullptr;
    check(gdk_pixbuf_save(saved.get(), (job.output / file).c_str(), "png", &error, "compression", "3", nullptr), error);
    return {file, opaque, ink, solid, clear, flat};
}

/// Narrows `kept` to where it and `areas` meet; the first time, takes them. The boxes of each bake don't overlap, so
/// neither do their overlaps.
void keepCommon(std::optional<std::vector<Box>>& kept, const std::vector<Box>& areas) {
    if (!kept) {
        kept = areas;
        return;
    }
    std::vector<Box> both;
    for (const Box& one : *kept)
        for (const Box& other : areas)
            if (const auto common = overlap(one, other)) both.push_back(*common);
    kept = both;
}

nlohmann::json largestFirst(std::vector<Box> areas) {
    std::ranges::sort(areas, std::greater{}, [](const Box& box) { return box.width * box.height; });
    nlohmann::json list = nlohmann::json::array();
    for (const Box& area : areas) list.push_back({area.x, area.y, area.width, area.height});
    return list;
}

nlohmann::json bakeSymbol(const Job& job, const Sheet& sheet, const Symbol& symbol) {
    const Box& box = symbol.box;
    nlohmann::json entry{
        {"name", symbol.name}, {"box", {box.x, box.y, box.width, box.height}}, {"opaque", true}, {"flat", true}};
    nlohmann::json sparser = nlohmann::json::array();
    std::optional<Box> ink;
    std::optional<std::vector<Box>> solid;
    std::optional<std::vector<Box>> clear;
    for (const double scale : kScreenScales) {
        const bool sharpest = scale == kScreenScales.back();
        const Bake bake = bakeFor(job, sheet, symbol, scale, sharpest);
        // Drawn unblended only if no bake of it lets anything show through.
        entry["opaque"] = entry["opaque"].get<bool>() && bake.opaque;
        entry["flat"] = entry["flat"].get<bool>() && bake.flat;
        ink = ink ? unite(*ink, bake.ink) : bake.ink;
        // Solid or clear only where it is so in every bake.
        keepCommon(solid, bake.solid);
        keepCommon(clear, bake.clear);
        if (sharpest)
            entry["file"] = bake.file;
        else
            sparser.push_back({{"scale", scale}, {"file", bake.file}});
    }
    entry["sparser"] = sparser;
    entry["ink"] = {ink->x, ink->y, ink->width, ink->height};
    entry["solid"] = largestFirst(*solid);
    entry["clear"] = largestFirst(*clear);
    return entry;
}

} // namespace

nlohmann::json bakeSheet(Job& job) {
    const Sheet sheet(job);
    nlohmann::json pictures = nlohmann::json::array();
    std::string problems;
    for (const Symbol& symbol : sheet.symbols()) {
        try {
            pictures.push_back(bakeSymbol(job, sheet, symbol));
        } catch (const std::runtime_error& error) {
            problems += fmt::format("\n  symbol '{}': {}", symbol.id, error.what());
        }
    }
    if (!problems.empty()) throw std::runtime_error(problems);
    return {{"pictures", pictures}};
}

} // namespace baker
