#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Rigidbody2D;
class SpriteRenderer;
} // namespace engine

namespace game {

class BubblesGameController;

// One bubble of the bubble shooter's pool: a grid cell's bubble, the loaded or flying shot, or a
// falling effect. A flying shot moves itself and tells its controller what stopped it; a falling
// effect hands itself back to the pool when its time is up.
class BubblesGameBubble final : public engine::Component {
public:
    static constexpr const char* Tag = "Bubble";
    static constexpr const char* PopBurstName = "popBurst";
    static constexpr float FallingSeconds = 4.0f;
    static constexpr float FallingGravityScale = 2.0f;
    static constexpr int GridSortingOrder = 0;
    static constexpr int FallingSortingOrder = 4;
    static constexpr float PopBurstSeconds = 0.25f;

    // Back to rest as a cell's bubble (column and row on the grid) or as a bubble outside it
    // (column -1); a type of -1 draws a random colour.
    void Set(BubblesGameController& controller, int column, int row, int type, bool activate);
    // direction: where the launcher points, at any length; the shot flies at speed along it.
    void LaunchBubble(glm::vec2 direction);
    int GetBubbleType() const { return Type; }
    const std::string& GetBubbleSprite() const;
    void SetBubbleType(int t);
    bool HasExploded() const { return exploded; }
    bool HasLaunched() const { return launched; }
    // Falls from position (in the world) as an effect of that colour for FallingSeconds.
    void Explode(BubblesGameController& controller, int type, glm::vec3 position);
    // The short flash of a bubble that popped rather than dropped.
    void ShowPopBurst();

    void Update() override;

    std::vector<std::string> possibleSprites;
    engine::Handle<engine::SpriteRenderer> sr;
    engine::Handle<engine::Rigidbody2D> rb;
    engine::Handle<engine::GameObject> popBurst;
    glm::vec2 travellingDirection{0.0f};
    bool launchedAndCollided = false;
    bool launched = false;
    bool exploded = false;
    float speed = 10.0f;
    engine::Handle<BubblesGameController> bc;
    int Column = -1;
    int Row = -1;
    int Type = 0;
    bool PartOfGrid = false;
    float timeToDisable = 0.0f;

private:
    void Fly(float deltaTime);
    void Fall(float deltaTime);
    void FadePopBurst(float deltaTime);
    void StopBody();
    void HidePopBurst();

    float _popBurstTime = 0.0f;
};

} // namespace game
