/*
 * Draws a signed spin once at the start, then turns the donut by it, scaled by the frame time.
 */
#include "game/Minigame/DonutHop/DonutHopPlanet.h"

#include "engine/app/Application.h"
#include "engine/random/Random.h"

namespace game {

void DonutHopPlanet::Start() {
    engine::Random& random = App().GetRandom();
    const bool clockwise = random.Range(0, 2) == 0;
    // Separate ranges for the two directions keep speeds near zero out.
    rotationSpeed =
        static_cast<float>(clockwise ? random.Range(MinSpin, MaxSpin) : random.Range(-MaxSpin, -MinSpin));
}

void DonutHopPlanet::Update() {
    GetTransform().Rotate({0.0f, rotationSpeed * App().GetTime().DeltaTime(), 0.0f});
}

} // namespace game
