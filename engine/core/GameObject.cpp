/*
 * Keeps each object's effective active state in step with its own flag and its parent's, passing
 * changes down the tree and telling the scene manager about each one. Also searches descendants by
 * path or name.
 */
#include "engine/core/GameObject.h"

#include "engine/core/SceneManager.h"

namespace engine {

GameObject::GameObject(SceneManager& sceneManager, Scene& scene, std::string name)
    : _slotId(ObjectSlots::Take(this))
    , _sceneManager(sceneManager)
    , _scene(&scene)
    , _name(std::move(name))
    , _transform(*this) {}

GameObject::~GameObject() {
    ObjectSlots::Free(_slotId);
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) {
        return;
    }
    _activeSelf = active;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = _transform.GetParent();
    const bool nowActive = _activeSelf && (parent == nullptr || parent->GetGameObject()._activeInHierarchy);
    if (nowActive == _activeInHierarchy) {
        // Descendants depend on this state, so an unchanged result ends the walk here.
        return;
    }
    _activeInHierarchy = nowActive;
    // The flag is stored first because the scene manager reads it to choose between activating and
    // deactivating.
    _sceneManager.OnActiveInHierarchyChanged(*this);
    // Copy: a component's OnEnable or OnDisable may reparent children.
    const std::vector<Transform*> children = _transform.GetChildren();
    for (Transform* child : children) {
        child->GetGameObject().RefreshActiveInHierarchy();
    }
}

void GameObject::OnParentChanged() {
    RefreshActiveInHierarchy();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    _sceneManager.AttachComponent(*this, std::move(component));
}

GameObject* GameObject::FindChild(std::string_view path) const {
    Transform* found = _transform.Find(path);
    return found != nullptr ? &found->GetGameObject() : nullptr;
}

GameObject* GameObject::FindDescendant(std::string_view name) const {
    // Each child's subtree is searched before the next sibling, so a match under the first child
    // wins over the second child itself.
    for (const Transform* child : _transform.GetChildren()) {
        if (child->GetGameObject().GetName() == name) {
            return &child->GetGameObject();
        }
        if (GameObject* found = child->GetGameObject().FindDescendant(name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace engine
