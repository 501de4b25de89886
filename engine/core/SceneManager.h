#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

class Invoker;
class Log;
class RoutineScheduler;

// Owns the scenes and runs the lifecycle of every object and component in them. Scenes are
// registered by name as builder functions; templates (the editor's prefabs) as factories.
class SceneManager {
public:
    using SceneBuilder = std::function<void(SceneManager&)>;
    // Builds one object tree under `parent` (or at the root) and returns its root.
    using TemplateFactory = std::function<GameObject&(SceneManager&, Transform* parent)>;

    static constexpr const char* PersistentSceneName = "DontDestroyOnLoad";

    SceneManager(Invoker& invoker, RoutineScheduler& routines, Log& log);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(std::string_view name) const;
    void RegisterTemplate(std::string name, TemplateFactory factory);
    bool HasTemplate(std::string_view name) const;

    // Loads a scene at the end of the current frame; the last request of a frame wins.
    void LoadScene(std::string_view name);
    // Loads a scene at once (the first scene of the game).
    void LoadSceneNow(std::string_view name);
    bool IsLoadPending() const { return _pendingLoad.has_value(); }
    const Scene& GetActiveScene() const { return *_activeScene; }
    const std::string& GetActiveSceneName() const { return _activeScene->GetName(); }
    // Moves with every scene load: what was read of the active scene is read again after one.
    std::uint64_t GetSceneLoads() const { return _sceneLoads; }

    // A new empty object in the active scene, or under `parent` in the parent's scene.
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    // A new object tree from a template; nullptr (and a log line) for an unknown template.
    GameObject* Instantiate(std::string_view templateName, Transform* parent = nullptr);
    // Destroys at the end of the frame.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // Keeps an object (and its tree) alive across scene loads.
    void MarkPersistent(GameObject& object);

    // Searches every loaded scene, the persistent one included. Only active objects unless asked.
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
    GameObject* FindByName(std::string_view name, bool includeInactive = false) const;
    template <class T> T* FindComponent(bool includeInactive = false) const {
        for (const Scene* scene : LoadedScenes()) {
            for (const auto& object : scene->GetObjects()) {
                if (object->IsDestroyed() || (!includeInactive && !object->IsActiveInHierarchy())) {
                    continue;
                }
                if (T* found = object->GetComponent<T>()) {
                    return found;
                }
            }
        }
        return nullptr;
    }
    std::vector<const Scene*> LoadedScenes() const;

    // The frame loop's steps.
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void DeliverFocus(bool hasFocus);
    void DeliverQuit();
    // Deferred destroys, then a requested scene load.
    void ProcessEndOfFrame();
    // Destroys everything, the persistent scene included (application shutdown).
    void UnloadAll();

    std::size_t ComponentCount() const { return _components.size(); }

private:
    friend class GameObject;
    friend class Component;

    void AttachComponent(GameObject& object, std::unique_ptr<Component> component);
    void Activate(Component& component);
    void Deactivate(Component& component);
    void SetComponentEnabled(Component& component, bool enabled);
    void OnActiveInHierarchyChanged(GameObject& object);
    void FinishBuilding(GameObject& root);
    void ActivateTree(GameObject& object);
    void DestroyNow(GameObject& root);
    void DestroyComponentNow(Component& component);
    void Retire(Component& component);
    void RemoveObjects(const std::vector<GameObject*>& objects);
    void BuildScene(const std::string& name);
    Scene& SceneFor(Transform* parent);

    Invoker& _invoker;
    RoutineScheduler& _routines;
    Log& _log;
    std::map<std::string, SceneBuilder, std::less<>> _builders;
    std::map<std::string, TemplateFactory, std::less<>> _templates;
    std::unique_ptr<Scene> _persistentScene;
    std::unique_ptr<Scene> _activeScene;
    std::optional<std::string> _pendingLoad;
    using FrameCallback = void (Component::*)();
    using CallbackFlag = bool Component::FrameCallbacks::*;
    // The components whose class has one per-frame callback, and the few of them that run it now.
    struct FrameList {
        struct Running {
            Component* component;
            std::size_t position; // in `all`
        };
        std::vector<Component*> all; // creation order
        // Those of `all` that are live and started, in the same order; most of `all` is inactive
        // at any time, so the frame walks this instead.
        std::vector<Running> running;
        bool stale = false; // `running` is to be rebuilt from `all`
    };
    // Calls one per-frame callback on every live, started component of the list, in creation
    // order, then drops the components whose callback turned out to be the empty base version.
    // The callback and its flag are template arguments so that the walk, run every frame,
    // calls and reads them directly.
    template <FrameCallback Callback, CallbackFlag Flag> static void RunFrameCallback(FrameList& list);
    // Rebuilds the running components among the first `count` of `all`.
    static void Refresh(FrameList& list, std::size_t count);
    // The index in `running` of the first component after this position in `all`.
    static std::size_t RunningAfter(const FrameList& list, std::size_t position);
    // After a started component became live or stopped being.
    void NoteRunningChanged(const Component& component);

    std::vector<Component*> _components; // creation order
    std::vector<Component*> _pendingStart;
    FrameList _updaters;
    FrameList _fixedUpdaters;
    FrameList _lateUpdaters;
    std::vector<GameObject*> _pendingDestroyObjects;
    std::vector<Component*> _pendingDestroyComponents;
    int _buildDepth = 0;
    std::uint64_t _sceneLoads = 0;
};

} // namespace engine
