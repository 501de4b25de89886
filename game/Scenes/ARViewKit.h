#pragma once

namespace engine {
class Camera;
class GameObject;
class SceneManager;
class Transform;
} // namespace engine

namespace game {

// What every scene seen through the camera starts from: the view the player turns, with the
// camera's picture behind it, and the plane finder that finds the floor under it.
struct ARViewKit {
    static engine::Camera& AddView(engine::SceneManager& scenes, const char* name, float nearClip);
    // `anchor`, when given, is moved onto the surface under the screen centre.
    static engine::GameObject& AddPlaneGenerator(engine::SceneManager& scenes, engine::Camera& view,
                                                 engine::Transform* anchor);
};

} // namespace game
