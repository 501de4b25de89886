#include "game/Scenes/GameRegistry.h"

#include "engine/core/SceneManager.h"
#include "game/Characters/BestieTemplates.h"
#include "game/Characters/PombleTemplates.h"
#include "game/Scenes/MasterScene.h"
#include "game/Scenes/SceneNames.h"
#include "game/Scenes/SettingsScreenTemplate.h"
#include "game/Scenes/SplashScene.h"

namespace game {

void RegisterGame(engine::SceneManager& scenes) {
    scenes.RegisterScene(SceneNames::Splash, BuildSplashScene);
    scenes.RegisterScene(SceneNames::Master, BuildMasterScene);
    scenes.RegisterTemplate(SettingsScreenTemplate::Name, SettingsScreenTemplate::Build);
    BestieTemplates::Register(scenes);
    RegisterPombleTemplates(scenes);
}

} // namespace game
