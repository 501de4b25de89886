#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"

namespace engine {

class Log;

// How game code reaches the objects of a built screen to bind behaviour to them. A name the game
// binds that the screen lacks is reported with the file, so a renamed object in a screen file
// shows up at once.
class ScreenBinding {
public:
    ScreenBinding(GameObject& root, Log& log);

    GameObject& GetRoot() const { return _root; }
    // The root itself, a descendant by name, or "name/child/..." below such a descendant.
    GameObject* Find(std::string_view name) const;
    template <class T> T* Get(std::string_view name) const {
        GameObject* object = Find(name);
        if (object == nullptr) {
            return nullptr;
        }
        T* component = object->GetComponent<T>();
        if (component == nullptr) {
            ReportMissingComponent(name);
        }
        return component;
    }
    // Adds a click listener to the button of that name.
    void OnClick(std::string_view name, std::function<void()> call) const;

private:
    void ReportMissingComponent(std::string_view name) const;

    GameObject& _root;
    Log& _log;
    std::string _file;
};

} // namespace engine
