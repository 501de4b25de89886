#pragma once

#include <memory>

namespace engine {
class AnimatorController;
class SceneManager;
} // namespace engine

namespace game {

// Registers one template per costume model of the costume table, animated by the pet's own
// animation table so that a worn costume moves in step with the body.
void RegisterCostumeTemplates(engine::SceneManager& scenes,
                              const std::shared_ptr<const engine::AnimatorController>& petAnimations);

} // namespace game
