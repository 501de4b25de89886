/*
 * Fills the application's scene manager with everything that can be built by name: builder
 * functions for the scenes, then the templates. RegisterGame hands over the function for each
 * scene beside its name, and leaves larger groups of templates to their own register functions.
 * Before that it teaches the screen loader, if the application has one, the game's own screen
 * components.
 */
#include "game/Scenes/GameRegistry.h"

#include "engine/app/Application.h"
#include "engine/ui/ScreenLoader.h"
#include "game/Characters/BestieTemplates.h"
#include "game/Characters/PombleTemplates.h"
#include "game/Scenes/ARPombleScene.h"
#include "game/Scenes/ARPombleTemplates.h"
#include "game/Scenes/BubblesScene.h"
#include "game/Scenes/CreditsScene.h"
#include "game/Scenes/DonutHopScene.h"
#include "game/Scenes/FlappyScene.h"
#include "game/Scenes/FoodTemplates.h"
#include "game/Scenes/GameScreenReaders.h"
#include "game/Scenes/LootBoxTemplate.h"
#include "game/Scenes/MasterScene.h"
#include "game/Scenes/Match3Scene.h"
#include "game/Scenes/MemoryScene.h"
#include "game/Scenes/PianoScene.h"
#include "game/Scenes/SceneNames.h"
#include "game/Scenes/SelfieScene.h"
#include "game/Scenes/SettingsScreenTemplate.h"
#include "game/Scenes/SplashScene.h"
#include "game/Scenes/TowerScene.h"
#include "game/Scenes/TacoTossScene.h"
#include "game/Scenes/SquishAPombleScene.h"
#include "game/Scenes/WibbetJumpScene.h"
#include "game/Scenes/WibbetMazeScene.h"

namespace game {

void RegisterGame(engine::Application& app) {
    // Without a screen loader among the systems only this step is skipped; the scenes and
    // templates below are registered all the same.
    if (auto* loader = app.GetSystem<engine::ScreenLoader>()) {
        RegisterGameScreenReaders(*loader, app.GetLog());
    }
    engine::SceneManager& scenes = app.GetSceneManager();
    scenes.RegisterScene(SceneNames::Splash, BuildSplashScene);
    scenes.RegisterScene(SceneNames::Master, BuildMasterScene);
    scenes.RegisterScene(SceneNames::Credits, BuildCreditsScene);
    scenes.RegisterScene(SceneNames::Selfie, SelfieScene::Build);
    // The same type supplies two scenes, with a separate builder for each name.
    scenes.RegisterScene(SceneNames::ARSelfie, SelfieScene::BuildFaceTracking);
    scenes.RegisterScene(SceneNames::ARPombleAndroid, ARPombleScene::Build);
    scenes.RegisterScene("scn_minigame_bubbles", BuildBubblesScene);
    scenes.RegisterScene(Match3Scene::Name, BuildMatch3Scene);
    scenes.RegisterScene("scn_minigame_donut-hop", BuildDonutHopScene);
    scenes.RegisterScene(TowerScene::Name, TowerScene::Build);
    scenes.RegisterScene(FlappyScene::Name, FlappyScene::Build);
    scenes.RegisterScene("scn_minigame_memory", BuildMemoryScene);
    scenes.RegisterScene("scn_minigame_piano", BuildPianoScene);
    scenes.RegisterScene("scn_minigame_taco-toss", BuildTacoTossScene);
    scenes.RegisterScene("scn_minigame_squish-a-pomble", BuildSquishAPombleScene);
    scenes.RegisterScene("scn_minigame_wibbet-jump", BuildWibbetJumpScene);
    scenes.RegisterScene(SceneNames::WibbetMaze, WibbetMazeScene::Build);
    scenes.RegisterTemplate(SettingsScreenTemplate::Name, SettingsScreenTemplate::Build);
    BestieTemplates::Register(scenes);
    RegisterPombleTemplates(scenes);
    // Reads the food catalogue at this moment, through the current application's asset path and
    // log, so the application must already be current when RegisterGame runs. Each catalogue entry
    // becomes a template of its own: ten foods add ten templates.
    RegisterFoodTemplates(scenes);
    LootBoxTemplate::Register(scenes);
    ARPombleTemplates::Register(scenes);
    WibbetMazeScene::RegisterTemplates(scenes);
}

} // namespace game
