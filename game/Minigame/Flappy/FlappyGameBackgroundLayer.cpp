/*
 * A piece travels between its pool and a scrolling layer: SetPosition shows it on the layer,
 * CheckIfShouldBeHidden tells when it has left the screen, and ResetHiddenBackground takes it
 * back.
 */
#include "game/Minigame/Flappy/FlappyGameBackgroundLayer.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"

namespace game {

bool FlappyGameBackgroundLayer::BeingShown() const {
    return GetGameObject().IsActiveSelf();
}

void FlappyGameBackgroundLayer::ResetHiddenBackground(engine::Transform& parent) {
    GetTransform().SetParent(&parent, false);
    GetGameObject().SetActive(false);
}

bool FlappyGameBackgroundLayer::CheckIfShouldBeHidden() const {
    // The position is the picture's left edge, so a full width is allowed for: with minX -5 and
    // width 3 it counts as gone below -8.
    return GetTransform().GetPosition().x < minX - width;
}

float FlappyGameBackgroundLayer::SetPosition(engine::Transform& parent,
                                             const FlappyGameBackgroundLayer* lastElement) {
    GetGameObject().SetActive(true);
    engine::Transform& transform = GetTransform();
    const glm::vec3 kept = transform.GetLocalPosition();
    transform.SetParent(&parent, false);
    float x = minX - 0.1f;
    if (lastElement != nullptr) {
        x = lastElement->GetTransform().GetLocalPosition().x + lastElement->width;
        // A maxOffsetX of zero sets pieces edge to edge, whatever minOffsetX says.
        if (maxOffsetX != 0.0f) {
            x += App().GetRandom().Range(minOffsetX, maxOffsetX);
        }
    }
    transform.SetLocalPosition({x, kept.y, kept.z});
    return x;
}

} // namespace game
