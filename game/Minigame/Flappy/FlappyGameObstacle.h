#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

struct FlappyGap;

// One pooled obstacle on the obstacle layer: the upper and lower parts of the gap the course
// placed, each shown in one of its variants.
class FlappyGameObstacle final : public engine::Component {
public:
    std::vector<engine::Handle<engine::GameObject>> upArray;
    std::vector<engine::Handle<engine::GameObject>> downArray;
    engine::Handle<engine::GameObject> up;
    engine::Handle<engine::GameObject> down;

    // Takes the gap's place and looks.
    void Show(const FlappyGap& gap);
};

} // namespace game
