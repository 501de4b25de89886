/*
 * Moves one sky layer between its pool and the scrolling world, stacking it one picture height
 * above the layer placed before it.
 */
#include "game/Minigame/Tower/TowerGameBackgroundLayer.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"

namespace game {

bool TowerGameBackgroundLayer::BeingShown() const {
    return GetGameObject().IsActiveSelf();
}

void TowerGameBackgroundLayer::ResetHiddenBackground(engine::Transform& parent) {
    GetTransform().SetParent(&parent, false);
    GetGameObject().SetActive(false);
}

bool TowerGameBackgroundLayer::CheckIfShouldBeHidden() const {
    // Leaves a whole picture height of margin: with the screen's bottom at -5 and a height of 4,
    // the layer counts as gone below y = -9.
    return GetTransform().GetPosition().y < bottomOfScreenY - height;
}

float TowerGameBackgroundLayer::SetPosition(engine::Transform& parent, const engine::Transform* lastElement) {
    GetGameObject().SetActive(true);
    engine::Transform& transform = GetTransform();
    transform.SetParent(&parent, true);
    float y = topOfScreenY;
    if (lastElement != nullptr) {
        y = lastElement->GetPosition().y + height;
        // A maxOffsetY of zero switches the random gap off, whatever minOffsetY holds.
        if (maxOffsetY != 0.0f) {
            y += App().GetRandom().Range(minOffsetY, maxOffsetY);
        }
    }
    transform.SetPosition({0.0f, y, transform.GetPosition().z});
    return y;
}

} // namespace game
