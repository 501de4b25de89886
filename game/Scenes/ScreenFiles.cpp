/*
 * Builds screen files through the application's ScreenLoader, looked up afresh on each call. Both
 * other methods go through Build and differ in how they answer a null root: one returns no
 * binding, the other makes a substitute object.
 */
#include "game/Scenes/ScreenFiles.h"

#include "engine/app/Application.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenLoader.h"
#include "engine/ui/UiFactory.h"

namespace game {

engine::GameObject* ScreenFiles::Build(engine::SceneManager& scenes, const std::string& file,
                                       engine::Transform* parent) {
    engine::Application& app = engine::Application::Current();
    auto* loader = app.GetSystem<engine::ScreenLoader>();
    // Only a missing loader is logged here; a null from the loader itself is passed on as it is.
    if (loader == nullptr) {
        app.GetLog().Error("[screens] no screen loader: " + file + " is not built");
        return nullptr;
    }
    return loader->Build(scenes, file, parent);
}

std::optional<engine::ScreenBinding> ScreenFiles::BuildToBind(engine::SceneManager& scenes,
                                                              const std::string& file) {
    engine::GameObject* root = Build(scenes, file, nullptr);
    if (root == nullptr) {
        return std::nullopt;
    }
    return engine::ScreenBinding(*root, engine::Application::Current().GetLog());
}

engine::GameObject& ScreenFiles::BuildOrEmpty(engine::SceneManager& scenes, const std::string& file,
                                              const std::string& rootName, engine::Transform* parent) {
    if (engine::GameObject* root = Build(scenes, file, parent)) {
        return *root;
    }
    // The substitute has the asked name and parent but none of the file's children, so lookups by
    // name must expect to find nothing.
    return engine::UiFactory::CreateUiObject(scenes, rootName, parent).GetGameObject();
}

} // namespace game
