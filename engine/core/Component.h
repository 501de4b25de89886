#pragma once

#include <functional>
#include <string_view>

#include "engine/core/ObjectSlots.h"
#include "engine/time/RoutineScheduler.h"

namespace engine {

class Application;
class GameObject;
class Transform;

// Behaviour attached to a game object. The runtime calls the lifecycle methods:
// Awake and OnEnable when the object first becomes live, Start before the first Update,
// Update / FixedUpdate / LateUpdate each frame or step while enabled and active,
// OnDisable and OnDestroy on the way out.
class Component {
public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& GetGameObject() const { return *_gameObject; }
    // What handles to this component hold.
    ObjectSlots::Id GetSlotId() const { return _slotId; }
    Transform& GetTransform() const;
    Application& App() const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Delayed and repeating calls, known by name so that they can be cancelled. They run in
    // game time, also while the component is disabled, and end with the component.
    void Invoke(std::string_view name, float delaySeconds, std::function<void()> call);
    void InvokeRepeating(std::string_view name, float delaySeconds, float periodSeconds,
                         std::function<void()> call);
    void CancelInvoke(std::string_view name);
    void CancelAllInvokes();
    bool IsInvoking(std::string_view name) const;

    // Routines run until they end, are stopped, or the object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions do nothing and say so: the frame loop stops calling them.
    virtual void Update() { _callbacks.update = false; }
    virtual void FixedUpdate() { _callbacks.fixedUpdate = false; }
    virtual void LateUpdate() { _callbacks.lateUpdate = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool hasFocus) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class SceneManager;

    ObjectSlots::Id _slotId;
    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _live = false; // OnEnable has run without a matching OnDisable
    bool _destroyed = false;
    bool _startQueued = false;
    struct FrameCallbacks {
        bool update = true;
        bool fixedUpdate = true;
        bool lateUpdate = true;
    } _callbacks;
};

} // namespace engine
