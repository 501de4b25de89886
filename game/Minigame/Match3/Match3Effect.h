#pragma once

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// The flash of a match-three effect: each time it is shown it grows from `startScale` to
// `endScale` and fades out over `lifetime` seconds; the effect it belongs to hides it.
class Match3Effect final : public engine::Component {
public:
    float lifetime = 0.4f;
    float startScale = 0.6f;
    float endScale = 1.1f;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Show(float share);

    engine::SpriteRenderer* sr = nullptr;
    engine::Color colour;
    float timer = 0.0f;
};

} // namespace game
