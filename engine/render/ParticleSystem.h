#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Color.h"

namespace engine {

class SpriteRenderer;

// A burst or a stream of sprite particles that fly out from the object, fall with `gravity`,
// shrink and fade over their lifetime. Particles are pooled child objects with a sprite each, so
// they draw as the scene's other sprites do. Emission lasts `duration` seconds (or for ever with
// `loop`); the system counts as finished once it has stopped emitting and its last particle died.
class ParticleSystem final : public Component {
public:
    std::string sprite;
    Color color = Color::White();
    int sortingOrder = 0;
    int burst = 10;        // particles emitted at once when it plays
    float rate = 0.0f;     // further particles per second while it emits
    float duration = 1.0f; // seconds of emission
    bool loop = false;
    bool playOnAwake = true;
    float lifetime = 1.0f;  // seconds
    float speed = 2.0f;     // world units per second, in a random direction of the xy plane
    float startSize = 0.3f; // world units
    float endSize = 0.0f;
    glm::vec3 gravity{0.0f, -4.0f, 0.0f};
    int maxParticles = 64;

    void Start() override;
    void Update() override;
    void OnDisable() override;

    void Play();
    void Stop();
    bool IsEmitting() const { return _emitting; }
    int GetParticleCount() const;

private:
    struct Particle {
        Handle<SpriteRenderer> renderer;
        glm::vec3 velocity{0.0f};
        float age = 0.0f;
        bool alive = false;
    };

    void Emit(int count);
    Particle* FreeParticle();
    void Advance(Particle& particle, float deltaTime) const;
    void Kill(Particle& particle) const;

    std::vector<Particle> _particles;
    bool _emitting = false;
    float _emittedFor = 0.0f;
    float _owed = 0.0f; // the fraction of a particle the rate owes
};

} // namespace engine
