/*
 * Small building blocks for minigame worlds: sprites, an orthographic camera, a sky, sounds,
 * particle bursts and a play area. Each one adds components to an object, or creates the object
 * first, and returns the new component so that the caller can adjust it. View sizes start from
 * half the visible height, and the width is derived from it by ViewWidth, so camera, sky and play
 * area agree when given the same value.
 */
#include "game/Scenes/MinigameWorldKit.h"

#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Minigame/MiniGameParticle.h"

namespace game {

engine::SpriteRenderer& MinigameWorldKit::AddSprite(engine::GameObject& object, const std::string& sprite,
                                                    glm::vec2 size, int order) {
    engine::SpriteRenderer& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.size = size;
    renderer.sortingOrder = order;
    return renderer;
}

// Takes half the visible height: 9.6 shows 19.2 units from top to bottom. The tag marks the camera
// as the main one, so a scene should add one camera this way.
engine::Camera& MinigameWorldKit::AddCamera(engine::SceneManager& scenes, const std::string& name,
                                            float halfHeight, glm::vec3 position) {
    engine::GameObject& object = scenes.CreateObject(name);
    object.SetTag(engine::Camera::MainCameraTag);
    object.GetTransform().SetPosition(position);
    engine::Camera& camera = object.AddComponent<engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = halfHeight;
    return camera;
}

engine::SpriteRenderer& MinigameWorldKit::AddSky(engine::SceneManager& scenes, engine::Camera& camera,
                                                 const std::string& sprite, int order) {
    engine::Transform& view = camera.GetTransform();
    engine::GameObject& sky = scenes.CreateObject("sky", &view);
    // The sky is the camera's child and moves with it. Undoing the camera's depth puts it at world
    // depth 0: a camera at -10 gives a local depth of 10. This holds for a camera that is neither
    // turned nor scaled.
    sky.GetTransform().SetLocalPosition({0.0f, 0.0f, -view.GetPosition().z});
    const float halfHeight = camera.orthographicSize;
    // Sized once from the camera's current view, so a later change of orthographicSize leaves the
    // sky at its old size.
    return AddSprite(sky, sprite, {ViewWidth(halfHeight), 2.0f * halfHeight}, order);
}

// Adds a new source on each call, so several sounds can share one object; keep the returned
// reference to tell them apart.
engine::AudioSource& MinigameWorldKit::AddSound(engine::GameObject& object, const std::string& clip) {
    engine::AudioSource& source = object.AddComponent<engine::AudioSource>();
    source.SetClip(engine::Application::Current().GetAudio().LoadClip(clip));
    return source;
}

engine::Handle<engine::AudioSource> MinigameWorldKit::AddSound(engine::SceneManager& scenes,
                                                               engine::Transform& parent,
                                                               const std::string& name,
                                                               const std::string& clip) {
    engine::GameObject& object = scenes.CreateObject(name, &parent);
    // An empty clip name means a source whose clip is chosen later, so nothing is loaded.
    if (clip.empty()) {
        return &object.AddComponent<engine::AudioSource>();
    }
    return &AddSound(object, clip);
}

engine::ParticleSystem& MinigameWorldKit::AddParticleBurst(engine::GameObject& object,
                                                           const ParticleLook& look) {
    engine::ParticleSystem& burst = object.AddComponent<engine::ParticleSystem>();
    burst.sprite = look.sprite;
    burst.sortingOrder = look.sortingOrder;
    burst.burst = look.count;
    burst.duration = look.duration;
    burst.lifetime = look.lifetime;
    burst.speed = look.speed;
    burst.startSize = look.startSize;
    burst.endSize = look.endSize;
    // The look gives gravity as one number along the vertical axis; a negative value pulls the
    // particles down.
    burst.gravity = {0.0f, look.gravity, 0.0f};
    object.AddComponent<MiniGameParticle>();
    // Hidden last, once the burst and its MiniGameParticle are both in place; the object stays off
    // until the game shows it.
    object.SetActive(false);
    return burst;
}

engine::BoxCollider2D& MinigameWorldKit::AddPlayArea(engine::GameObject& object, float halfHeight) {
    engine::BoxCollider2D& area = object.AddComponent<engine::BoxCollider2D>();
    area.SetTrigger(true);
    // The same measures as the sky's, so with the camera's half height the area covers exactly
    // what is in view.
    area.SetSize({ViewWidth(halfHeight), 2.0f * halfHeight});
    return area;
}

} // namespace game
