#include "game/Scenes/GameRegistry.h"

#include "engine/app/Application.h"
#include "engine/ui/ScreenLoader.h"
#include "game/Characters/BestieTemplates.h"
#include "game/Characters/PombleTemplates.h"
#include "game/Scenes/DonutHopScene.h"
#include "game/Scenes/FoodTemplates.h"
#include "game/Scenes/GameScreenReaders.h"
#include "game/Scenes/MasterScene.h"
#include "game/Scenes/SceneNames.h"
#include "game/Scenes/SettingsScreenTemplate.h"
#include "game/Scenes/SplashScene.h"
#include "game/Scenes/SquishAPombleScene.h"
#include "game/Scenes/WibbetJumpScene.h"

namespace game {

void RegisterGame(engine::Application& app) {
    if (auto* loader = app.GetSystem<engine::ScreenLoader>()) {
        RegisterGameScreenReaders(*loader, app.GetLog());
    }
    engine::SceneManager& scenes = app.GetSceneManager();
    scenes.RegisterScene(SceneNames::Splash, BuildSplashScene);
    scenes.RegisterScene(SceneNames::Master, BuildMasterScene);
    scenes.RegisterScene("scn_minigame_donut-hop", BuildDonutHopScene);
    scenes.RegisterScene("scn_minigame_squish-a-pomble", BuildSquishAPombleScene);
    scenes.RegisterScene("scn_minigame_wibbet-jump", BuildWibbetJumpScene);
    scenes.RegisterTemplate(SettingsScreenTemplate::Name, SettingsScreenTemplate::Build);
    BestieTemplates::Register(scenes);
    RegisterPombleTemplates(scenes);
    RegisterFoodTemplates(scenes);
}

} // namespace game
