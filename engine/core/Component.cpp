/*
 * Passes a component's requests on to the parts that hold the state: enabling goes to the scene
 * manager, delayed calls to the application's invoker and routines to its scheduler. The owning
 * object is unset until attachment, so methods that reach through it must not be called from a
 * constructor.
 */
#include "engine/core/Component.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace engine {

Component::Component()
    : _slotId(ObjectSlots::Take(this)) {}

Component::~Component() {
    ObjectSlots::Free(_slotId);
}

Transform& Component::GetTransform() const {
    return _gameObject->GetTransform();
}

Application& Component::App() const {
    return Application::Current();
}

void Component::SetEnabled(bool enabled) {
    _gameObject->GetSceneManager().SetComponentEnabled(*this, enabled);
}

bool Component::IsActiveAndEnabled() const {
    return _live;
}

void Component::Invoke(std::string_view name, float delaySeconds, std::function<void()> call) {
    Application& app = App();
    // The due time is absolute: a delay of 2.5 at total time 10 gives 12.5.
    app.GetInvoker().Invoke(*this, name, app.GetTime().TotalTime() + delaySeconds, 0.0, std::move(call));
}

void Component::InvokeRepeating(std::string_view name, float delaySeconds, float periodSeconds,
                                std::function<void()> call) {
    Application& app = App();
    app.GetInvoker().Invoke(*this, name, app.GetTime().TotalTime() + delaySeconds, periodSeconds,
                            std::move(call));
}

void Component::CancelInvoke(std::string_view name) {
    App().GetInvoker().Cancel(*this, name);
}

void Component::CancelAllInvokes() {
    App().GetInvoker().CancelAll(*this);
}

bool Component::IsInvoking(std::string_view name) const {
    return App().GetInvoker().IsInvoking(*this, name);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // A disabled component may still start routines; an inactive object or a retired component
    // gets an empty handle.
    if (!_gameObject->IsActiveInHierarchy() || _destroyed) {
        return {};
    }
    return App().GetRoutines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
    if (handle) {
        App().GetRoutines().Stop(handle);
        // Clearing the caller's handle makes a second stop do nothing.
        handle = {};
    }
}

void Component::StopAllRoutines() {
    App().GetRoutines().StopAll(*this);
}

} // namespace engine
