#include "game/Misc/SparkleBurst.h"

#include <cmath>
#include <numbers>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace game {
namespace {

// In the burst's own units: how far the pieces fly and how much they fall on the way.
constexpr float Reach = 0.75f;
constexpr float Fall = 0.35f;

} // namespace

void SparkleBurst::Awake() {
    for (engine::Transform* child : GetTransform().GetChildren()) {
        if (auto* sprite = child->GetGameObject().GetComponent<engine::SpriteRenderer>()) {
            pieces.emplace_back(sprite);
        }
    }
    Pose(-1.0f);
}

void SparkleBurst::Play() {
    startedAt = App().GetTime().TotalTime();
    Pose(0.0f);
}

void SparkleBurst::Update() {
    if (!IsPlaying()) {
        return;
    }
    const float phase = static_cast<float>((App().GetTime().TotalTime() - startedAt) / PlaySeconds);
    if (phase >= 1.0f) {
        startedAt = -1.0;
        Pose(-1.0f);
        return;
    }
    Pose(phase);
}

// The pieces fan out over the upper half circle, slowing down, then drop and fade; below 0 they
// are hidden.
void SparkleBurst::Pose(float phase) const {
    const float count = static_cast<float>(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        engine::SpriteRenderer* piece = pieces[i];
        if (piece == nullptr) {
            continue;
        }
        piece->color.a = phase < 0.0f ? 0.0f : 1.0f - phase * phase;
        if (phase < 0.0f) {
            continue;
        }
        const float angle = std::numbers::pi_v<float> * (static_cast<float>(i) + 0.5f) / count;
        const float out = 1.0f - (1.0f - phase) * (1.0f - phase);
        piece->GetTransform().SetLocalPosition(
            {std::cos(angle) * Reach * out, std::sin(angle) * Reach * out - Fall * phase * phase, 0.0f});
        piece->GetTransform().SetLocalScale(glm::vec3(1.0f - 0.5f * phase));
    }
}

} // namespace game
