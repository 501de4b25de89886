#pragma once

#include <glm/vec3.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class SquishAPombleGameController;
class SquishAPombleGamePosition;

// A figure that pops up from a hole: a pet to squish or a baddy to leave alone. It rises, stays
// up a while and sinks again; the controller drives it and hears when it is squished.
class SquishAPombleGameMole final : public engine::Component {
public:
    // Time runs this much faster for a figure: rising and sinking take 1 / speed seconds.
    static constexpr float speed = 5.0f;
    static constexpr float timeToStayUp = 3.0f;
    // Below the hole by half its picture's height and this much more, it is out of sight.
    static constexpr float hiddenMargin = 0.25f;

    void Awake() override;

    // The controller's per-frame step while a run is on.
    void DoUpdate();
    void SetController(SquishAPombleGameController& gameController, bool isBaddy);
    void ActivateAndSetPosition(SquishAPombleGamePosition& hole);
    // A press landed on it.
    void Squished();
    // Out of its hole and hidden.
    void Deactivate();
    bool IsActive() const { return position != nullptr; }
    bool IsBaddy() const { return baddy; }
    SquishAPombleGamePosition* GetPosition() const { return position; }
    // How far the figure is out of its hole, 0 (hidden) to 1 (fully up).
    float GetRise() const;

    std::string regSprite; // a pet's picture once up
    std::string upSprite;  // a pet's picture while rising

private:
    static constexpr float riseEnd = 1.0f;
    static constexpr float stayEnd = speed * timeToStayUp;
    static constexpr float sinkEnd = stayEnd + 1.0f;

    engine::Handle<SquishAPombleGamePosition> position;
    engine::Handle<engine::SpriteRenderer> sr;
    engine::Handle<SquishAPombleGameController> controller;
    glm::vec3 startPos{0.0f};
    glm::vec3 targetPos{0.0f};
    float sizeOffsetter = 0.0f;
    float timeActive = 0.0f;
    bool baddy = false;
};

} // namespace game
