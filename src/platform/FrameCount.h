#pragma once

namespace platform {

/// What a frame asked of the renderer. Where there is no graphics card its time goes with the pixels filled: under
/// the software rasteriser a full screen of a picture costs about 3 ms at 720 x 1280, and blending it about a sixth
/// more. Areas are in screen pixels, within the clip.
struct FrameCount {
    int quads = 0;
    double blendedPixels = 0;
    double solidPixels = 0;
};

} // namespace platform
