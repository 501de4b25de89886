/*
 * Grows a sprite and fades it out: enabling rewinds the timer, each update advances it until the
 * lifetime is used up, and both paths set scale and alpha from the elapsed share.
 */
#include "game/Minigame/Match3/Match3Effect.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void Match3Effect::Awake() {
    sr = GetGameObject().GetComponent<engine::SpriteRenderer>();
    if (sr != nullptr) {
        colour = sr->color;
    }
}

void Match3Effect::OnEnable() {
    timer = 0.0f;
    Show(0.0f);
}

void Match3Effect::Update() {
    if (timer >= lifetime) {
        return;
    }
    timer += App().GetTime().DeltaTime();
    Show(std::min(timer / lifetime, 1.0f));
}

// Full strength for the first half, then fading to nothing.
void Match3Effect::Show(float share) {
    GetTransform().SetLocalScale(glm::vec3(startScale + (endScale - startScale) * share));
    if (sr != nullptr) {
        sr->color = colour;
        // At share 0.75 the factor is 2 - 1.5 = 0.5; up to share 0.5 the clamp holds it at 1.
        sr->color.a = colour.a * std::clamp(2.0f - 2.0f * share, 0.0f, 1.0f);
    }
}

} // namespace game
