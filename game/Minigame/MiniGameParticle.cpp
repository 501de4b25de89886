/*
 * Restarts a particle effect whenever its object is enabled, and polls in Update for the moment to
 * deactivate it.
 */
#include "game/Minigame/MiniGameParticle.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace game {

void MiniGameParticle::Awake() {
    ps = GetGameObject().GetComponent<engine::ParticleSystem>();
    if (ps != nullptr) {
        ps->playOnAwake = false; // each showing plays it once, the first included
    }
}

void MiniGameParticle::OnEnable() {
    disableTimer = 0.0f;
    if (ps != nullptr) {
        ps->Play();
    }
}

void MiniGameParticle::Update() {
    if (timeToDisable > 0.0f) {
        disableTimer += App().GetTime().DeltaTime();
        if (disableTimer >= timeToDisable) {
            GetGameObject().SetActive(false);
        }
        return;
    }
    // Both tests are needed: particles can outlive the emission, and a system still emitting can
    // hold none for a moment.
    if (ps != nullptr && !ps->IsEmitting() && ps->GetParticleCount() == 0) {
        GetGameObject().SetActive(false);
    }
}

} // namespace game
