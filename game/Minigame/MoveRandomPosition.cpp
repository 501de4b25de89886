/*
 * Moves a UI element toward a random target and draws the next one on arrival. Targets are
 * absolute anchored positions, so the wandering centres on the anchored origin, wherever the
 * element started.
 */
#include "game/Minigame/MoveRandomPosition.h"

#include <glm/geometric.hpp>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/ui/RectTransform.h"

namespace game {

void MoveRandomPosition::Start() {
    m_RectTransform = GetGameObject().GetComponent<engine::RectTransform>();
    PositionChange();
}

void MoveRandomPosition::PositionChange() {
    engine::Random& random = App().GetRandom();
    const float x = random.Range(-Range, Range);
    const float y = random.Range(-Range, Range);
    newPosition = {x, y, 0.0f};
}

// Steps toward the target without passing it.
void MoveRandomPosition::Update() {
    if (m_RectTransform == nullptr) {
        return;
    }
    const glm::vec2 position = m_RectTransform->GetAnchoredPosition();
    const glm::vec2 target(newPosition);
    if (glm::distance(position, target) < ArrivedDistance) {
        PositionChange();
    }
    // Reads newPosition again, because PositionChange may just have replaced the target held
    // above.
    const glm::vec2 toTarget = glm::vec2(newPosition) - position;
    const float step = speed * App().GetTime().DeltaTime();
    const float distance = glm::length(toTarget);
    // At speed 1000 a 0.02 s frame steps 20 units, a fifth of a distance of 100. Landing exactly
    // when within one step also keeps a zero distance out of the division.
    m_RectTransform->SetAnchoredPosition(distance <= step ? glm::vec2(newPosition)
                                                          : position + toTarget * (step / distance));
}

} // namespace game
