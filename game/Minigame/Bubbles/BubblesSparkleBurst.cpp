/*
 * Play rewinds the clock, gathers the sparkles at the centre and activates the object; Update then
 * moves them by the elapsed share of the time and deactivates the object at the end.
 */
#include "game/Minigame/Bubbles/BubblesSparkleBurst.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"

namespace game {

void BubblesSparkleBurst::Play() {
    _elapsed = 0.0f;
    PlaceSparkles(0.0f);
    GetGameObject().SetActive(true);
}

void BubblesSparkleBurst::Update() {
    _elapsed += App().GetTime().DeltaTime();
    if (_elapsed >= Seconds) {
        GetGameObject().SetActive(false);
        return;
    }
    PlaceSparkles(_elapsed / Seconds);
}

void BubblesSparkleBurst::PlaceSparkles(const float progress) const {
    // Fast at first, slowing down as they go; smaller the further they are.
    const float distance = Reach * (1.0f - (1.0f - progress) * (1.0f - progress));
    // Halfway through, a sparkle is 2.25 of its 3 units out and half its size.
    const float size = 1.0f - progress;
    // Eight sparkles stand 45 degrees apart; with none the loop below does not run, so the step
    // goes unused.
    const float step = 360.0f / static_cast<float>(sparkles.size());
    for (std::size_t index = 0; index < sparkles.size(); ++index) {
        const float angle = glm::radians(step * static_cast<float>(index));
        engine::Transform& sparkle = *sparkles[index];
        sparkle.SetLocalPosition({std::cos(angle) * distance, std::sin(angle) * distance, 0.0f});
        sparkle.SetLocalScale(glm::vec3(size));
    }
}

} // namespace game
