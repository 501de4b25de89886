#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class SceneManager;
} // namespace engine

namespace app {

// Finds the scene objects that a driver command names. A name is an object's name or a path
// "a/b/c": an object named c with an ancestor named b and, further up, one named a. The
// ancestors need not be direct parents, so a script names only what tells the object apart. A
// name that is one object's whole path from its scene root names that object, whatever else the
// path also matches.
class ObjectFinder {
public:
    // The one object named, or why there is none to take.
    struct Match {
        engine::GameObject* object = nullptr;
        // A name that matches several objects, or a path with an empty name in it. Empty with no
        // object: nothing matches.
        std::string error;
    };

    explicit ObjectFinder(const engine::SceneManager& scenes)
        : _scenes(scenes) {}

    // Every live object the name matches, in creation order; only active ones unless asked.
    std::vector<engine::GameObject*> FindAll(std::string_view name, bool includeInactive) const;
    // The one active object the name matches.
    Match FindActive(std::string_view name) const;
    // The one active object, else the one inactive object (a label can be read before it shows).
    Match FindActiveFirst(std::string_view name) const;

    // The names from the scene root down to the object, separated by '/'.
    static std::string PathOf(const engine::GameObject& object);

private:
    const engine::SceneManager& _scenes;
};

} // namespace app
