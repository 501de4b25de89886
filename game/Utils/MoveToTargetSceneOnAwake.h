#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// Loads its target scene as soon as it is created.
class MoveToTargetSceneOnAwake final : public engine::Component {
public:
    explicit MoveToTargetSceneOnAwake(std::string target = {})
        : targetScene(std::move(target)) {}

    std::string targetScene;

    void Awake() override;
};

} // namespace game
