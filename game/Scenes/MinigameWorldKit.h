#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "engine/core/Handle.h"
#include "engine/render/Screen.h"

namespace engine {
class AudioSource;
class BoxCollider2D;
class Camera;
class GameObject;
class ParticleSystem;
class SceneManager;
class SpriteRenderer;
class Transform;
} // namespace engine

namespace game {

// What the minigame scene builders make alike for their flat worlds: sprites, the orthographic
// main camera, sounds, the particle bursts that play each time they show and the play area.
struct MinigameWorldKit {
    // How a particle burst looks: its picture, count, emission, particles' life, speed, sizes and
    // the pull on them (world units and seconds).
    struct ParticleLook {
        std::string sprite;
        int sortingOrder = 0;
        int count = 10;
        float duration = 0.0f;
        float lifetime = 1.0f;
        float speed = 2.0f;
        float startSize = 0.3f;
        float endSize = 0.0f;
        float gravity = 0.0f;
    };

    // The size that draws a sprite's picture at its own size.
    static constexpr glm::vec2 OwnSize{0.0f, 0.0f};

    // How wide the view of a camera `halfHeight` world units tall to its middle is.
    static constexpr float ViewWidth(float halfHeight) {
        return 2.0f * halfHeight * engine::Screen::Width / engine::Screen::Height;
    }

    // A sprite on the object.
    static engine::SpriteRenderer& AddSprite(engine::GameObject& object, const std::string& sprite,
                                             glm::vec2 size, int order);
    // The scene's main camera at `position`, orthographic, `halfHeight` world units to its top.
    static engine::Camera& AddCamera(engine::SceneManager& scenes, const std::string& name, float halfHeight,
                                     glm::vec3 position = {0.0f, 0.0f, -10.0f});
    // A picture that fills the camera's view at depth 0 and moves with it.
    static engine::SpriteRenderer& AddSky(engine::SceneManager& scenes, engine::Camera& camera,
                                          const std::string& sprite, int order);
    // A sound on the object, with the clip at that path.
    static engine::AudioSource& AddSound(engine::GameObject& object, const std::string& clip);
    // A sound on a child object of that name, with no clip when `clip` is empty.
    static engine::Handle<engine::AudioSource> AddSound(engine::SceneManager& scenes,
                                                        engine::Transform& parent, const std::string& name,
                                                        const std::string& clip);
    // A burst that plays whenever the object shows and hides the object once its particles are
    // gone; the object starts hidden.
    static engine::ParticleSystem& AddParticleBurst(engine::GameObject& object, const ParticleLook& look);
    // A trigger over the whole view, for what leaves it.
    static engine::BoxCollider2D& AddPlayArea(engine::GameObject& object, float halfHeight);
};

} // namespace game
