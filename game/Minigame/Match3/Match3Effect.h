#pragma once

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// A pooled flash of the match-three board: each time it is shown it grows from `startScale` to
// `endScale` and fades out over `lifetime` seconds, then hides itself for the next use.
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
