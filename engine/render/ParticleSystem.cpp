/*
 * Emits sprite particles and moves them, reusing a pool of child objects that grows on demand.
 * Each update advances the living particles before it emits, so slots freed in a frame can be
 * filled in that same frame and new particles first move in the next one. Stop ends only the
 * emission and lets living particles finish, while disabling the object kills them all.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/random/Random.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void ParticleSystem::Start() {
    if (playOnAwake) {
        Play();
    }
}

void ParticleSystem::Play() {
    _emitting = true;
    _emittedFor = 0.0f;
    _owed = 0.0f;
    // Particles left from an earlier play live on and count towards maxParticles along with the
    // burst.
    Emit(burst);
}

void ParticleSystem::Stop() {
    _emitting = false;
}

int ParticleSystem::GetParticleCount() const {
    int count = 0;
    for (const Particle& particle : _particles) {
        count += particle.alive ? 1 : 0;
    }
    return count;
}

void ParticleSystem::Update() {
    const float deltaTime = App().GetTime().DeltaTime();
    for (Particle& particle : _particles) {
        if (particle.alive) {
            Advance(particle, deltaTime);
        }
    }
    if (!_emitting) {
        return;
    }
    _emittedFor += deltaTime;
    _owed += rate * deltaTime;
    // Only whole particles are emitted and the fraction is carried over. A rate of 30 at 0.05 s
    // owes 1.5: one now, with 0.5 kept, then two in the next frame.
    const int due = static_cast<int>(_owed);
    _owed -= static_cast<float>(due);
    Emit(due);
    // Checked after emitting, so the frame that reaches the duration still gives its share.
    if (!loop && _emittedFor >= duration) {
        _emitting = false;
    }
}

// Particles are left where they are when the object hides; they start again with the next Play.
void ParticleSystem::OnDisable() {
    for (Particle& particle : _particles) {
        Kill(particle);
    }
    _emitting = false;
}

ParticleSystem::Particle* ParticleSystem::FreeParticle() {
    for (Particle& particle : _particles) {
        if (!particle.alive && particle.renderer != nullptr) {
            return &particle;
        }
    }
    if (static_cast<int>(_particles.size()) >= maxParticles) {
        return nullptr;
    }
    GameObject& object =
        App().GetSceneManager().CreateObject(GetGameObject().GetName() + "Particle", &GetTransform());
    SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
    // Sprite and sorting order are set once here; size and colour are set again at each emission.
    renderer.sprite = sprite;
    renderer.sortingOrder = sortingOrder;
    renderer.billboard = true;
    _particles.push_back(Particle{&renderer});
    // Growing the vector can move its elements, so this pointer holds only until the next particle
    // is added.
    return &_particles.back();
}

void ParticleSystem::Emit(int count) {
    Random& random = App().GetRandom();
    for (int i = 0; i < count; ++i) {
        Particle* particle = FreeParticle();
        // No slot can come free within this loop, so the rest of the count is dropped.
        if (particle == nullptr) {
            return;
        }
        const float angle = random.Range(0.0f, glm::two_pi<float>());
        particle->velocity = glm::vec3(std::cos(angle), std::sin(angle), 0.0f) * speed;
        particle->age = 0.0f;
        particle->alive = true;
        SpriteRenderer& renderer = *particle->renderer;
        // Positions are local to the emitter, so living particles follow it when it moves.
        renderer.GetTransform().SetLocalPosition(glm::vec3(0.0f));
        renderer.size = {startSize, startSize};
        renderer.color = color;
        renderer.GetGameObject().SetActive(true);
    }
}

void ParticleSystem::Advance(Particle& particle, float deltaTime) const {
    particle.age += deltaTime;
    // This test also protects the division below: a lifetime of zero ends the particle before its
    // progress is worked out.
    if (particle.age >= lifetime || particle.renderer == nullptr) {
        Kill(particle);
        return;
    }
    particle.velocity += gravity * deltaTime;
    Transform& transform = particle.renderer->GetTransform();
    transform.SetLocalPosition(transform.GetLocalPosition() + particle.velocity * deltaTime);
    const float progress = particle.age / lifetime;
    const float size = startSize + (endSize - startSize) * progress;
    particle.renderer->size = {size, size};
    // Alpha is taken from the system's colour, not from the renderer's last value, so the fade
    // stays linear: half way through, half the alpha is left.
    particle.renderer->color.a = color.a * (1.0f - progress);
}

void ParticleSystem::Kill(Particle& particle) const {
    particle.alive = false;
    if (particle.renderer != nullptr) {
        // The object is only deactivated, which lets FreeParticle hand it out again.
        particle.renderer->GetGameObject().SetActive(false);
    }
}

} // namespace engine
