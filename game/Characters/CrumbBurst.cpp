#include "game/Characters/CrumbBurst.h"

#include <cmath>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace game {
namespace {

// Where each piece flies in one burst, in pet units from the mouth.
constexpr glm::vec2 PieceFlight[CrumbBurst::PieceCount] = {{-0.16f, -0.1f}, {0.02f, -0.16f}, {0.17f, -0.08f}};
constexpr float PieceScale = 0.35f;

} // namespace

void CrumbBurst::Play() {
    startedAt = App().GetTime().TotalTime();
}

bool CrumbBurst::IsPlaying() const {
    return Phase() >= 0.0f;
}

float CrumbBurst::Phase() const {
    const double age = App().GetTime().TotalTime() - startedAt;
    return startedAt >= 0.0 && age < PlaySeconds ? static_cast<float>(age / PlaySeconds) : -1.0f;
}

void CrumbBurst::Pose(float phase, glm::vec2 shift) const {
    for (int i = 0; i < PieceCount; ++i) {
        engine::SpriteRenderer* piece = pieces[static_cast<std::size_t>(i)];
        if (piece == nullptr) {
            continue;
        }
        if (phase < 0.0f) {
            piece->color.a = 0.0f;
            continue;
        }
        // Each piece starts a little later than the one before and falls as it flies.
        const float t = std::fmod(phase + static_cast<float>(i) * 0.27f, 1.0f);
        const glm::vec2 flight = PieceFlight[i] * t + glm::vec2(0.0f, -0.12f * t * t);
        piece->GetTransform().SetLocalPosition({shift + flight, 0.0f});
        piece->GetTransform().SetLocalScale(glm::vec3(PieceScale * (1.0f - 0.4f * t)));
        piece->color.a = 1.0f - t * t;
    }
}

} // namespace game
