/*
 * Scales pictures to one height and lays them out row by row in a single PNG. The first picture
 * fixes the size of the sheet, so the layout holds for pictures of one shape.
 */
#include "platform/ContactSheet.h"

#include "platform/sdl/Sdl.h"

#include <SDL_image.h>
#include <algorithm>

namespace platform {
namespace {

constexpr int kColumns = 6;
constexpr int kCellHeight = 560;
constexpr int kGap = 6;

} // namespace

void saveContactSheet(std::span<const std::filesystem::path> pictures, const std::filesystem::path& file) {
    const int count = static_cast<int>(pictures.size());
    Surface sheet;
    for (int i = 0; i < count; ++i) {
        const Surface loaded(IMG_Load(pictures[static_cast<std::size_t>(i)].c_str()));
        // The stretch below needs both surfaces in the same 32-bit format. A failed load passes on
        // as null, so one check covers both steps.
        const Surface picture(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGB888, 0) : nullptr);
        if (!picture) throwSdlError("a picture for " + file.string() + " can't be read");
        const int width = picture->w * kCellHeight / picture->h;
        // Eight pictures of 720 x 1280 are 315 wide each and make 6 columns and (8 + 5) / 6 = 2
        // rows: a sheet of 1926 x 1132.
        if (!sheet)
            sheet.reset(SDL_CreateRGBSurfaceWithFormat(0, std::min(count, kColumns) * (width + kGap),
                                                       (count + kColumns - 1) / kColumns * (kCellHeight + kGap), 32,
                                                       SDL_PIXELFORMAT_RGB888));
        const SDL_Rect cell{i % kColumns * (width + kGap), i / kColumns * (kCellHeight + kGap), width, kCellHeight};
        if (sheet) SDL_SoftStretchLinear(picture.get(), nullptr, sheet.get(), &cell);
    }
    // An empty list makes no sheet and so ends here too.
    if (!sheet || IMG_SavePNG(sheet.get(), file.c_str()) != 0) throwSdlError(file.string() + " can't be saved");
}

} // namespace platform
