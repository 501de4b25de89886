#pragma once

#include <vector>

#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class SceneManager;
} // namespace engine

namespace game {

// The surfaces the plane finder made, which an AR scene hides while the player plays on one,
// shows again when the player goes back to aiming, and removes before it leaves.
struct ARFoundPlanes {
    using List = std::vector<engine::Handle<engine::GameObject>>;
    // Adds every shown plane to `hidden` and hides it.
    static void CollectAndHide(engine::SceneManager& scenes, List& hidden);
    static void ShowAgain(List& hidden);
    // Every plane, shown or hidden, last found first.
    static void DestroyAll(engine::SceneManager& scenes, List& hidden);
};

} // namespace game
