/*
 * Builds the credits page from its screen file, next to the application object, and lets its exit
 * button call the manager.
 */
#include "game/Scenes/CreditsScene.h"

#include "engine/app/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/ScreenBinding.h"
#include "game/PombleIndustries/PombleIndustriesManager.h"
#include "game/Scenes/ApplicationObject.h"
#include "game/Scenes/ScreenFiles.h"

namespace game {

void BuildCreditsScene(engine::SceneManager& scenes) {
    BuildApplicationObject(scenes);
    engine::GameObject& canvas = ScreenFiles::BuildOrEmpty(scenes, "credits.json", "CreditsCanvas", nullptr);
    auto& credits = scenes.CreateObject("PombleIndustries").AddComponent<PombleIndustriesManager>();
    const engine::ScreenBinding screen(canvas, engine::Application::Current().GetLog());
    // The handler keeps a reference to the manager, so the manager must live as long as the button
    // can be clicked.
    screen.OnClick("exitButton", [&credits] { credits.ExitPombleIndustries(); });
}

} // namespace game
