/*
 * Animates a set of child images as one burst. Play stamps the start time, Update turns the time
 * since then into a phase from 0 to 1, and Pose places the pieces for that phase. A negative
 * startedAt means idle, so calling Play again in mid-burst simply starts over.
 */
#include "game/UI/RewardBurst.h"

#include <cmath>
#include <numbers>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

constexpr float Reach = 260.0f;
constexpr float Rise = 120.0f;

} // namespace

void RewardBurst::Awake() {
    for (engine::Transform* child : GetTransform().GetChildren()) {
        if (auto* image = child->GetGameObject().GetComponent<engine::Image>()) {
            pieces.emplace_back(image);
        }
    }
}

void RewardBurst::Play() {
    startedAt = App().GetTime().TotalTime();
    // Shows the pieces at once and restores the alpha that the last burst faded out.
    Pose(0.0f);
}

void RewardBurst::Update() {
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

// Pieces spread evenly round the circle, slow down as they go, float up and fade; a phase below
// 0 hides them.
void RewardBurst::Pose(float phase) const {
    const float count = static_cast<float>(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        engine::Image* piece = pieces[i];
        if (piece == nullptr) {
            continue;
        }
        piece->GetGameObject().SetActive(phase >= 0.0f);
        if (phase < 0.0f) {
            continue;
        }
        const float angle = 2.0f * std::numbers::pi_v<float> * (static_cast<float>(i) + 0.5f) / count;
        // Ease-out: at phase 0.5 this is 0.75, so a piece is already 195 of its 260 units out, has
        // risen 60 and is half faded.
        const float out = 1.0f - (1.0f - phase) * (1.0f - phase);
        if (auto* rect = piece->GetGameObject().GetComponent<engine::RectTransform>()) {
            rect->SetAnchoredPosition(
                {std::cos(angle) * Reach * out, std::sin(angle) * Reach * out + Rise * phase});
        }
        piece->color.a = 1.0f - phase;
    }
}

} // namespace game
