#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectSlots.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class SceneManager;

// A named, tagged object in a scene, with a transform and components.
class GameObject {
public:
    GameObject(SceneManager& sceneManager, Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // What handles to this object (or its transform) hold.
    ObjectSlots::Id GetSlotId() const { return _slotId; }
    const std::string& GetName() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& GetTag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }
    Scene& GetScene() const { return *_scene; }
    SceneManager& GetSceneManager() const { return _sceneManager; }

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    // Destruction has been asked for; the object goes at the end of the frame.
    bool IsDestroyed() const { return _destroyPending; }

    template <class T, class... Args> T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        // A component that keeps the base's empty per-frame callbacks is never put on the frame's
        // lists, whether or not it ever becomes live.
        using Callback = void (Component::*)();
        added._callbacks.update = !std::is_same_v<decltype(&T::Update), Callback>;
        added._callbacks.fixedUpdate = !std::is_same_v<decltype(&T::FixedUpdate), Callback>;
        added._callbacks.lateUpdate = !std::is_same_v<decltype(&T::LateUpdate), Callback>;
        Attach(std::move(component));
        return added;
    }
    template <class T> T* GetComponent() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get()); found != nullptr && !component->_destroyed) {
                return found;
            }
        }
        return nullptr;
    }
    // This object first, then its descendants depth first.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) {
            return nullptr;
        }
        if (T* found = GetComponent<T>()) {
            return found;
        }
        for (const Transform* child : _transform.GetChildren()) {
            if (T* found = child->GetGameObject().GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    template <class T> T* GetComponentInParent() const {
        for (const Transform* current = &_transform; current != nullptr; current = current->GetParent()) {
            if (T* found = current->GetGameObject().GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& GetComponents() const { return _components; }

    // A descendant by name or by a path of names separated by '/'.
    GameObject* FindChild(std::string_view path) const;
    // The first descendant (at any depth) with this name.
    GameObject* FindDescendant(std::string_view name) const;

private:
    friend class Transform;
    friend class SceneManager;
    friend class Scene;

    void Attach(std::unique_ptr<Component> component);
    void OnParentChanged();
    void RefreshActiveInHierarchy();
    template <class T> void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy) {
            return;
        }
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get()); match != nullptr && !component->_destroyed) {
                found.push_back(match);
            }
        }
        for (const Transform* child : _transform.GetChildren()) {
            child->GetGameObject().CollectInChildren(found, includeInactive);
        }
    }

    ObjectSlots::Id _slotId;
    SceneManager& _sceneManager;
    Scene* _scene;
    std::string _name;
    std::string _tag = "Untagged";
    Transform _transform;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyPending = false;
    bool _built = false; // false while a scene builder or template is still assembling it
};

} // namespace engine
