#include "game/Scenes/MasterScene.h"

#include "engine/core/SceneManager.h"

namespace game {

void BuildMasterScene(engine::SceneManager& scenes) {}

} // namespace game
