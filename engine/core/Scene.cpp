/*
 * Lists a scene's parentless objects in a fresh vector, which stays usable while the scene's own
 * list changes.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

// Destroying the unique_ptrs needs GameObject complete.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& object : _objects) {
        if (object->GetTransform().GetParent() == nullptr) {
            roots.push_back(object.get());
        }
    }
    return roots;
}

} // namespace engine
