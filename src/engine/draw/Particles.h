#pragma once

#include "engine/draw/Picture.h"
#include "engine/draw/Visual.h"

namespace engine {

/// Each particle draws its own value from this range.
struct Spread {
    float low;
    float high;
};

/// Lengths are in canvas units.
struct ParticleStyle {
    std::vector<Picture> pictures{};
    std::vector<Colour> colours{kWhite};
    /// How many appear at once when it starts to play.
    int burst = 0;
    /// How many more a second, for `duration`; 0 s means until stopped.
    float rate = 0;
    Seconds duration = 0s;
    /// The size of the rectangle in which they appear.
    Vec2 area{0, 0};
    Spread direction{0, 360};
    Spread speed{100, 200};
    Spread life{0.6F, 1};
    Spread size{0.7F, 1};
    Spread spin{0, 0};
    /// The size at the end of a life, as a multiple of that at its start.
    float growth = 1;
    Vec2 gravity{0, 0};
    /// The share of its speed that a particle loses in a second.
    float drag = 0;
};

/// A particle effect. Its particles move with its node, and vanish when that is hidden.
class Particles : public Visual {
public:
    explicit Particles(ParticleStyle look) : style(std::move(look)) {}

    ParticleStyle style;
    bool playOnEnable = true;
    /// The node's units in a canvas unit: 1 on a canvas, 1 / kCanvasPerWorldUnit among sprites.
    float unit = 1;

    void play();
    /// Lets those in the air live out their time.
    void stop() { emitting_ = false; }
    bool isPlaying() const { return emitting_ || !particles_.empty(); }

    void draw(Renderer& renderer, const Affine& toCanvas) const override;
    std::optional<Rect> drawnBox(Renderer& renderer, const Affine& toCanvas) const override;

private:
    class Driver;

    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float spin;
        float size;
        float life;
        Picture picture;
        Colour colour;
        float age = 0;
    };

    /// Where the particle lies in the node's units, grown or shrunk as its age has it.
    Affine poseOf(const Particle& particle) const;
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void emit();
    void advance(float seconds);

    std::vector<Particle> particles_;
    bool emitting_ = false;
    float played_ = 0;
    float owed_ = 0;
};

} // namespace engine
