/*
 * Keeps a list of short-lived particles, moves them once a frame and draws each as a tinted quad.
 * The driver script, added on creation, calls advance while the effect is live; advance emits what
 * is due, moves the particles and drops the spent ones. Drawing changes no state: size, turn and
 * fade follow from each particle's age.
 */
#include "engine/draw/Particles.h"

#include "engine/World.h"
#include "engine/script/Script.h"
#include "engine/tween/Property.h"

#include <algorithm>

namespace engine {
namespace {

/// The shares of a life in which a particle pops up and fades away.
constexpr float kPopShare = 0.12F;
constexpr float kFadeShare = 0.35F;

float pick(Spread spread) { return world().chance.between(spread.low, spread.high); }

template <class T>
const T& pick(const std::vector<T>& choices) {
    if (choices.empty()) throw SceneError("a particle effect has no picture or no colour");
    return choices[static_cast<std::size_t>(world().chance.below(0, static_cast<int>(choices.size())))];
}

} // namespace

/// Only scripts hear of frames, so the effect brings one along.
class Particles::Driver : public Script {
public:
    explicit Driver(Particles& effect) : effect_(effect) {}

private:
    void onAnimate() override {
        if (effect_ && effect_->isLive()) effect_->advance(frameTime());
    }

    Ref<Particles> effect_;
};

void Particles::onCreate() { node().add<Driver>(*this); }

void Particles::onEnable() {
    if (playOnEnable) play();
}

void Particles::onDisable() {
    stop();
    // Without this, particles still in the air would show again when the node is next enabled.
    particles_.clear();
}

void Particles::play() {
    // A burst alone leaves this false, so isPlaying then holds only while particles remain.
    emitting_ = style.rate > 0;
    played_ = owed_ = 0;
    for (int i = 0; i < style.burst; ++i) emit();
}

void Particles::emit() {
    const Vec2 place = Vec2{pick({-0.5F, 0.5F}), pick({-0.5F, 0.5F})} * style.area;
    const float direction = pick(style.direction);
    particles_.push_back({place, rotated({pick(style.speed), 0}, direction), pick(style.spin), pick(style.size),
                          pick(style.life), pick(style.pictures), pick(style.colours)});
}

void Particles::advance(float seconds) {
    if (emitting_) {
        played_ += seconds;
        // The fraction left over carries to the next frame: at a rate of 30 and frames of 1/60 s,
        // one appears every second frame.
        for (owed_ += style.rate * seconds; owed_ >= 1; --owed_) emit();
        emitting_ = style.duration == 0s || played_ < style.duration.count();
    }
    for (Particle& particle : particles_) {
        particle.age += seconds;
        // The floor of 0 lets strong drag in a long frame stop a particle, not throw it backwards.
        particle.velocity = (particle.velocity + style.gravity * seconds) * std::max(0.F, 1 - style.drag * seconds);
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

Affine Particles::poseOf(const Particle& particle) const {
    const float spent = particle.age / particle.life;
    // With a growth of 1, a particle is at half its size after 6% of its life and at full size
    // from 12% on.
    const float size = particle.size * blend(1.F, style.growth, spent) * std::min(1.F, spent / kPopShare);
    return makeAffine(particle.position * unit, particle.spin * particle.age, Vec2(size * unit));
}

void Particles::draw(Renderer& renderer, const Affine& toCanvas) const {
    for (const Particle& particle : particles_) {
        const float spent = particle.age / particle.life;
        Colour tint = particle.colour * shownColour();
        // Full until 65% of the life is spent, then falling evenly: half at 82.5%.
        tint.a *= std::min(1.F, (1 - spent) / kFadeShare);
        const PictureInfo* picture = particle.picture.info();
        renderer.drawTriangles(picture, quadVertices(toCanvas * poseOf(particle), picture->bounds, tint),
                               Blend::Normal);
    }
}

std::optional<Rect> Particles::drawnBox(Renderer& /*renderer*/, const Affine& toCanvas) const {
    std::optional<Rect> box;
    for (const Particle& particle : particles_) {
        const Rect one = transformBounds(toCanvas * poseOf(particle), particle.picture.info()->bounds);
        box = box ? Rect{glm::min(box->min, one.min), glm::max(box->max, one.max)} : one;
    }
    // No particles gives an empty box, meaning nothing is drawn; nullopt would mean that it can't
    // tell.
    return box.value_or(Rect{});
}

} // namespace engine
