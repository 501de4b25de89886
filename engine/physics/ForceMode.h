#pragma once

namespace engine {

// How a force added to a 3D body acts: over the next physics step (Force, Acceleration) or at
// once (Impulse, VelocityChange); with or without regard to the body's mass.
enum class ForceMode {
    Force,          // mass × distance / s², spread over the next step
    Acceleration,   // distance / s², spread over the next step, whatever the mass
    Impulse,        // mass × distance / s, at once
    VelocityChange, // distance / s, at once, whatever the mass
};

// The same for 2D bodies.
enum class ForceMode2D {
    Force,
    Impulse,
};

} // namespace engine
