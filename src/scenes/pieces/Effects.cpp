/*
 * Describes the particle effects as plain values and hangs them in a scene. A style function
 * returns a fresh ParticleStyle, which the caller may adjust before handing it to addEffect or
 * addIdleEffect.
 */
#include "scenes/pieces/Effects.h"

namespace scenes {

ParticleStyle starBurst() {
    return {
        .pictures = {"ui/particles/gold_star", "ui/particles/gold_star", "ui/particles/sparkle", "ui/particles/heart"},
        .burst = 20,
        .speed = {260, 680},
        .life = {0.8F, 1.3F},
        .size = {0.6F, 1.2F},
        .spin = {-200, 200},
        .gravity = {0, -260},
        .drag = 2.6F};
}

// Directions of 250 to 290 centre on 270, straight down, the way the negative gravity pulls.
ParticleStyle confetti() {
    return {.pictures = {"ui/particles/confetti", "ui/particles/confetti", "ui/particles/star"},
            .colours = {kCoral, kSunny, kLeaf, kOcean, kGrape},
            .burst = 40,
            .rate = 36,
            .duration = 4s,
            .area = {860, 1300},
            .direction = {250, 290},
            .speed = {60, 220},
            .life = {1.4F, 2.4F},
            .size = {0.6F, 1.1F},
            .spin = {-260, 260},
            .gravity = {0, -120}};
}

// The mirror case: directions centre on 90, straight up, and gravity is positive, so the bubbles
// speed upwards.
ParticleStyle risingBubbles() {
    return {.pictures = {"ui/particles/bubble"},
            .rate = 14,
            .area = {90, 40},
            .direction = {10, 170},
            .speed = {90, 190},
            .life = {0.8F, 1.3F},
            .size = {0.4F, 0.9F},
            .growth = 1.4F,
            .gravity = {0, 70}};
}

// The node is hidden before the particles are added, so nothing plays until it is shown.
Particles& addEffect(Node& parent, std::string name, Vec2 at, ParticleStyle style) {
    return addHidden(parent, std::move(name), at).add<Particles>(std::move(style));
}

Particles& addIdleEffect(Node& parent, std::string name, Vec2 at, ParticleStyle style) {
    auto& effect = parent.addChild(std::move(name), at).add<Particles>(std::move(style));
    // This node is shown from the start, so without this the effect would play as soon as the
    // scene opens; it has to be started by a call.
    effect.playOnEnable = false;
    return effect;
}

} // namespace scenes
