#pragma once

#include "scenes/pieces/Basics.h"

/// Particle effects. As nodes they start hidden, and play each time that they are shown.
namespace scenes {

/// A finished step.
ParticleStyle starBurst();
/// A finished level; it falls over the whole screen from a node at the centre.
ParticleStyle confetti();
/// Until it is hidden.
ParticleStyle risingBubbles();

Particles& addEffect(Node& parent, std::string name, Vec2 at, ParticleStyle style);
/// The other way to use one: shown, and still until a script calls `play`.
Particles& addIdleEffect(Node& parent, std::string name, Vec2 at, ParticleStyle style);

} // namespace scenes
