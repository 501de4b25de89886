#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/ARPomble/ARPombleController.h"
#include "game/Scenes/SceneNames.h"
#include "support/HomeHarness.h"

namespace testing_support {

// The AR mode opened from a settled home with the warning answered, and a plane generator that
// never searches: tests put the planes where they want them.
class ARModeHarness : public HomeHarness {
public:
    explicit ARModeHarness(Options options = {})
        : HomeHarness({}, WithTestCamera(std::move(options))) {
        App().GetSceneManager().LoadScene(game::SceneNames::ARPombleAndroid);
        RunFrames(2);
        Command("click arWarningContinueButton");
        Controller().generatePlanes->SetActive(false);
    }

    game::ARPombleController& Controller() {
        return *App().GetSceneManager().FindComponent<game::ARPombleController>();
    }
    // A plane across the view's centre ray, `distance` ahead of the camera.
    engine::GameObject& ScriptedPlane(const std::string& name, float distance = 10.0f) {
        const engine::Transform& view = engine::Camera::Main()->GetTransform();
        engine::GameObject& plane = App().GetSceneManager().CreateObject(name);
        plane.SetTag(game::ARPombleController::PlaneTag);
        plane.GetTransform().SetPosition(view.GetPosition() + view.Forward() * distance);
        plane.GetTransform().SetRotation(view.GetRotation());
        plane.AddComponent<engine::BoxCollider>().SetSize({6.0f, 6.0f, 0.02f});
        return plane;
    }
    // The pet placed on a plane, the game menu open.
    void Place() {
        ScriptedPlane("FloorPlane");
        RunFrames(1);
        Command("click placeButton");
    }
    bool Active(const std::string& name) { return Command("active " + name) == "true\n"; }

private:
    static Options WithTestCamera(Options options) {
        options.settings.push_back("camera_source=test");
        return options;
    }
};

} // namespace testing_support
