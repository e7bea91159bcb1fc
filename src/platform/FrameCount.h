#pragma once

namespace platform {

/// What a frame asked of the renderer. Where there is no graphics card its time goes with the pixels filled: under
/// the software rasteriser a full screen of a picture costs about 3 ms at 720 x 1280, and blending it about a sixth
/// more. Areas are in screen pixels, within the clip.
struct FrameCount {
    int quads = 0;
    /// How often the picture, its blending or its sampling changed from one draw to the next: each change ends a batch
    /// of the driver's, whose setting up costs about as much as filling a sprite.
    int switches = 0;
    double blendedPixels = 0;
    double solidPixels = 0;
};

/// What the window's pictures hold in memory, in bytes: handed to the driver as textures (a copy of which the driver
/// keeps, in the heap where there is no graphics card), and decoded but not handed over yet.
struct PictureMemory {
    double textures = 0;
    double decoded = 0;
};

} // namespace platform
