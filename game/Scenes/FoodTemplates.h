#pragma once

namespace engine {
class SceneManager;
}

namespace game {

// One template per food of the catalogue, by its template name: the food as it stands on a
// kitchen plate, a picture the player can pick up and drag to the pet's mouth.
void RegisterFoodTemplates(engine::SceneManager& scenes);

} // namespace game
