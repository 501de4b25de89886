#pragma once

namespace engine {
class SceneManager;
}

namespace game {

// Registers one template per pet of the catalogue, under its catalogue name, and one per
// costume model.
void RegisterPombleTemplates(engine::SceneManager& scenes);

} // namespace game
