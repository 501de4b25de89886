#pragma once

namespace engine {
class SceneManager;
}

namespace game {

// The selfie mode: the pet over the picture of the device camera, and its face-tracking form,
// where the pet sits by the player's face over the front camera's mirrored picture.
class SelfieScene {
public:
    static void Build(engine::SceneManager& scenes);
    static void BuildFaceTracking(engine::SceneManager& scenes);
};

} // namespace game
