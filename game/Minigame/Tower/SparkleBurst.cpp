/*
 * Animates a ring of sprites that is built once and reused. Play gives each sprite a random
 * direction and pace and restarts the clock; Update advances the clock and passes the elapsed
 * share of the duration to Place, which moves, shrinks and fades them all. _elapsed alone tells
 * whether a burst is running, and its huge initial value keeps the component idle until the first
 * Play.
 */
#include "game/Minigame/Tower/SparkleBurst.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/random/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

namespace game {

void SparkleBurst::Play(const glm::vec3& position) {
    MakeSparkles();
    GetTransform().SetPosition(position);
    engine::Random& random = App().GetRandom();
    // With 8 sparkles a slot is 45 degrees wide and the random shift is at most 27, so neighbours
    // keep their order.
    for (std::size_t i = 0; i < _sparkles.size(); ++i) {
        // Spread evenly round the point, each a little off its place and pace.
        const float angle = glm::two_pi<float>() * (static_cast<float>(i) + random.Range(0.0f, 0.6f)) /
                            static_cast<float>(_sparkles.size());
        const float pace = random.Range(0.7f, 1.0f);
        _directions[i] = glm::vec3(std::cos(angle), std::sin(angle), 0.0f) * pace;
        _sparkles[i]->GetGameObject().SetActive(true);
    }
    _elapsed = 0.0f;
    Place(0.0f);
}

void SparkleBurst::Update() {
    if (!IsPlaying()) {
        return;
    }
    _elapsed += App().GetTime().DeltaTime();
    // Catches the frame in which the clock passes the duration: the sparkles are hidden once, and
    // Place gets no progress of 1 or more from here.
    if (!IsPlaying()) {
        for (auto& sparkle : _sparkles) {
            sparkle->GetGameObject().SetActive(false);
        }
        return;
    }
    Place(_elapsed / duration);
}

void SparkleBurst::MakeSparkles() {
    // Once the sparkles exist, changes to sparkleCount, sprite or sortingOrder no longer reach
    // them.
    if (!_sparkles.empty()) {
        return;
    }
    engine::SceneManager& scenes = GetGameObject().GetSceneManager();
    for (int i = 0; i < sparkleCount; ++i) {
        engine::GameObject& object = scenes.CreateObject("sparkle" + std::to_string(i), &GetTransform());
        auto& renderer = object.AddComponent<engine::SpriteRenderer>();
        renderer.sprite = sprite;
        renderer.sortingOrder = sortingOrder;
        _sparkles.emplace_back(&renderer);
    }
    _directions.resize(_sparkles.size());
}

// With the defaults the full travel is 1.6 * 0.5 = 0.8 units; at progress 0.5 three quarters of
// it, 0.6 units, is done, the size is 0.21 and the alpha 0.75.
void SparkleBurst::Place(float progress) {
    // Fast at first, easing out; they shrink and fade as they go.
    const float travel = speed * duration * (1.0f - (1.0f - progress) * (1.0f - progress));
    const float size = sparkleSize * (1.0f - 0.6f * progress);
    for (std::size_t i = 0; i < _sparkles.size(); ++i) {
        engine::SpriteRenderer& sparkle = *_sparkles[i];
        sparkle.GetTransform().SetLocalPosition(_directions[i] * travel);
        sparkle.size = {size, size};
        sparkle.color = engine::Color::White().WithAlpha(1.0f - progress * progress);
    }
}

} // namespace game
