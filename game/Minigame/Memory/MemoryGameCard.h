#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Camera;
class GameObject;
class SpriteRenderer;
} // namespace engine

namespace game {

struct MemoryCard;

// One pooled card of the memory game: shows what the deck says of it (back, face with its
// picture, or found) and answers whether a press landed on it. Its pivot is its lower left
// corner, so a grid of cards laid side by side is as wide as the cards.
class MemoryGameCard : public engine::Component {
public:
    static constexpr float ResetScale = 0.5f;
    static constexpr glm::vec3 ParkedPosition{100.0f, 100.0f, 0.0f};

    // Face pictures by card type; index 0 is the bonus card.
    std::vector<std::string> pombleSprites;
    // The card back, the face the picture sits on, and the face of a found pair.
    std::vector<std::string> backgroundSprites;
    engine::Handle<engine::SpriteRenderer> sr;
    engine::Handle<engine::SpriteRenderer> picture;
    engine::Handle<engine::GameObject> sparkle;

    // Face down with the card back, hidden, small and parked out of sight.
    void ResetCard();
    void StartCard(int cardType, glm::vec3 newScale);
    void Show(const MemoryCard& card);
    // A short burst over the card, for a found pair or the bonus card.
    void Celebrate();
    // The card's size in world units before its scale.
    glm::vec2 GetUnscaledSize() const;
    bool Contains(const engine::Camera& camera, glm::vec2 screenPoint) const;

private:
    enum Background { Back = 0, Face = 1, Found = 2 };

    void SetBackground(Background background);
};

} // namespace game
