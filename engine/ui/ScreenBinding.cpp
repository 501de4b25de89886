/*
 * Looks up objects of a built screen by name and logs an error with the screen's file when an
 * object or its component is not there. The file is worked out once, at construction, by walking
 * up from the root to the nearest ScreenInstance. Failed lookups give null after logging, so
 * callers must check the result.
 */
#include "engine/ui/ScreenBinding.h"

#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScreenInstance.h"
#include "engine/ui/ScreenLoader.h"

namespace engine {
namespace {

// The file the object was built from: its own screen's or an enclosing one's.
std::string FileOf(const GameObject& object) {
    for (const Transform* at = &object.GetTransform(); at != nullptr; at = at->GetParent()) {
        if (const auto* instance = at->GetGameObject().GetComponent<ScreenInstance>()) {
            return instance->file;
        }
    }
    // With no ScreenInstance above, messages carry the object's own name instead.
    return object.GetName();
}

} // namespace

ScreenBinding::ScreenBinding(GameObject& root, Log& log)
    : _root(root)
    , _log(log)
    , _file(FileOf(root)) {}

GameObject* ScreenBinding::Find(std::string_view name) const {
    GameObject* found = ScreenLoader::FindInScreen(_root, name);
    if (found == nullptr) {
        _log.Error("[screens] " + _file + ": no object \"" + std::string(name) + "\", which the game binds");
    }
    return found;
}

void ScreenBinding::OnClick(std::string_view name, std::function<void()> call) const {
    // Get has already logged either kind of failure, so nothing is added here.
    if (auto* button = Get<Button>(name)) {
        button->onClick.AddListener(std::move(call));
    }
}

void ScreenBinding::ReportMissingComponent(std::string_view name) const {
    _log.Error("[screens] " + _file + ": \"" + std::string(name) +
               "\" lacks the component the game binds to it");
}

} // namespace engine
