/*
 * Draws one memory card from the state it is handed and keeps no game state of its own. A card is
 * reset and parked, started with a type and a scale, then redrawn whenever its state changes.
 */
#include "game/Minigame/Memory/MemoryGameCard.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Minigame/Memory/MemoryCard.h"

namespace game {

void MemoryGameCard::ResetCard() {
    SetBackground(Back);
    if (picture != nullptr) {
        picture->GetGameObject().SetActive(false);
    }
    if (sparkle != nullptr) {
        sparkle->SetActive(false);
    }
    GetTransform().SetLocalScale(glm::vec3(ResetScale));
    GetTransform().SetLocalPosition(ParkedPosition);
    GetGameObject().SetActive(false);
}

void MemoryGameCard::StartCard(int newCardType, glm::vec3 newScale) {
    GetTransform().SetLocalScale(newScale);
    // A type with no picture in the list leaves the previous sprite in place.
    if (picture != nullptr && newCardType >= 0 && newCardType < static_cast<int>(pombleSprites.size())) {
        picture->sprite = pombleSprites[static_cast<std::size_t>(newCardType)];
    }
    GetGameObject().SetActive(true);
}

void MemoryGameCard::Show(const MemoryCard& card) {
    // A found card also has its face shown, so found must be tested first.
    SetBackground(card.foundPair ? Found : card.faceShown ? Face : Back);
    if (picture != nullptr) {
        picture->GetGameObject().SetActive(card.faceShown);
    }
}

void MemoryGameCard::Celebrate() {
    if (sparkle != nullptr) {
        // Switching it off first gives a fresh activation even if the sparkle is still on from
        // before.
        sparkle->SetActive(false);
        sparkle->SetActive(true);
    }
}

void MemoryGameCard::SetBackground(Background background) {
    if (sr != nullptr && static_cast<std::size_t>(background) < backgroundSprites.size()) {
        sr->sprite = backgroundSprites[static_cast<std::size_t>(background)];
    }
}

glm::vec2 MemoryGameCard::GetUnscaledSize() const {
    // Without a renderer the size is one by one, so a layout can still divide by it.
    return sr != nullptr ? sr->GetWorldSize() : glm::vec2(1.0f);
}

bool MemoryGameCard::Contains(const engine::Camera& camera, glm::vec2 screenPoint) const {
    if (sr == nullptr || !GetGameObject().IsActiveInHierarchy()) {
        return false;
    }
    const std::optional<engine::Rect> bounds = sr->GetScreenBounds(camera);
    return bounds.has_value() && bounds->Contains(screenPoint);
}

} // namespace game
