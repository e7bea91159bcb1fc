#pragma once

#include "engine/draw/Picture.h"
#include "engine/script/Script.h"

namespace engine {

/// Flips its node's image or sprite through pictures while enabled, starting over at every enable.
class FrameAnimation : public Script {
public:
    FrameAnimation(std::vector<Picture> pictures, Seconds each, bool looping = true)
        : frames(std::move(pictures)), frameLength(each), loop(looping) {}

    std::vector<Picture> frames;
    Seconds frameLength;
    bool loop;

    void addPictures(std::vector<const PictureInfo*>& held) const override {
        for (const Picture& frame : frames)
            if (frame) held.push_back(frame.info());
    }

private:
    void onEnable() override { elapsed_ = 0; }
    void onAnimate() override;

    float elapsed_ = 0;
};

} // namespace engine
