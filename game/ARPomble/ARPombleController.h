#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

class PombleWibbet;
class SSPreviewAndSave;

// The AR mode's controller, on the AR root that the plane detection keeps on the floor. The
// player searches for a surface, places the pet on it, then dances, or leaves for a game of the
// menu; the menu goes back to the search or to the home.
class ARPombleController final : public engine::Component {
public:
    static constexpr const char* PlaneTag = "ARPlane";
    static constexpr float PetScale = 5.0f;
    // The pet's own layer, which the games' aim passes through.
    static constexpr int PombleLayer = 11;

    engine::Handle<engine::GameObject> gamePanel;
    engine::Handle<engine::GameObject> setupPanel;
    engine::Handle<engine::GameObject> generatePlanes; // none where the service has no generator
    engine::Handle<engine::GameObject> placePanel;
    engine::Handle<engine::GameObject> bottomPanel;
    engine::Handle<engine::GameObject> pomble;
    std::vector<engine::Handle<engine::GameObject>> generatedPlanes;
    engine::Handle<engine::GameObject> captureButton;
    engine::Handle<SSPreviewAndSave> ssPreviewAndSave;
    std::function<void()> onScreenshotTakenMethod;
    bool inGame = false;
    bool inSetup = false;
    float maxRayDistance = 30.0f;

    void Start() override;
    void Update() override;

    void InitGame();
    void ResetToSetupMenu();
    void ReturnToMainMenuFromSetup();
    void ReturnToMainMenuFromGame();
    void Dance();
    // A photo of the pet in the room: the menu leaves the picture and comes back once it is saved.
    void OnScreenshotButtonPressed();
    void OnScreenshotTaken();

    PombleWibbet* GetPombleWibbet() const;

private:
    void EnterSetup();
    void CreatePomble();
    void SearchForSurface();
    void SetPombleVisible(bool visible) const;
};

} // namespace game
