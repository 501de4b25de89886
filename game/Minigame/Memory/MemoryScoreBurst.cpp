/*
 * Animates a sprite from one elapsed-time counter, which OnEnable resets and Update advances until
 * the object is deactivated.
 */
#include "game/Minigame/Memory/MemoryScoreBurst.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace game {
namespace {

constexpr float StartScale = 0.4f;

} // namespace

void MemoryScoreBurst::OnEnable() {
    _elapsed = 0.0f;
    Draw();
}

void MemoryScoreBurst::Update() {
    _elapsed += App().GetTime().DeltaTime();
    if (_elapsed >= Seconds) {
        GetGameObject().SetActive(false);
        return;
    }
    Draw();
}

void MemoryScoreBurst::Draw() const {
    const float progress = std::clamp(_elapsed / Seconds, 0.0f, 1.0f);
    // Halfway, at 0.3 s, the scale is 0.4 + 0.6 * 0.5 = 0.7 of fullScale, while the alpha is still
    // 1 - 0.25 = 0.75.
    GetTransform().SetLocalScale(fullScale * (StartScale + (1.0f - StartScale) * progress));
    if (sr != nullptr) {
        sr->color = sr->color.WithAlpha(1.0f - progress * progress);
    }
}

} // namespace game
