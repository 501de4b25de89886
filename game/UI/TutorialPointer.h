#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace game {

// A pointing hand of the tutorial: it bobs between two points around where it stands, about
// once every two seconds.
class TutorialPointer final : public engine::Component {
public:
    void OnEnable() override;
    void Update() override;

    glm::vec3 pos1{0.0f, 20.0f, 0.0f};
    glm::vec3 pos2{0.0f, -20.0f, 0.0f};
    float speed = 3.0f;

private:
    double _shownAt = 0.0;
};

} // namespace game
