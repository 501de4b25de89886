/*
 * Builds and tears down scenes and drives the lifecycle of the components in them. Builders and
 * template factories create objects with activation held back by a build depth; when the outermost
 * build ends, FinishBuilding wakes the tree. Activation feeds the start queue, and the per-frame
 * walks call components that are both live and started. Destroy and LoadScene record requests that
 * ProcessEndOfFrame carries out, so a callback can ask for either without freeing objects in use.
 * Scenes own the objects while the component lists hold raw pointers, so removal clears the lists
 * before freeing.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <unordered_set>

#include "engine/log/Log.h"
#include "engine/time/Invoker.h"
#include "engine/time/RoutineScheduler.h"

namespace engine {
namespace {

// Puts a parent ahead of its descendants, which also makes teardown run parents first.
void CollectTree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.GetTransform().GetChildren()) {
        CollectTree(child->GetGameObject(), out);
    }
}

} // namespace

// Both scenes exist from the start, so the lookups below need no null checks; the active one has
// an empty name until the first load.
SceneManager::SceneManager(Invoker& invoker, RoutineScheduler& routines, Log& log)
    : _invoker(invoker)
    , _routines(routines)
    , _log(log)
    , _persistentScene(std::make_unique<Scene>(PersistentSceneName))
    , _activeScene(std::make_unique<Scene>("")) {}

SceneManager::~SceneManager() {
    // Unloading runs OnDisable and OnDestroy and calls the invoker and the routine scheduler, so
    // both must outlive this manager.
    UnloadAll();
}

void SceneManager::RegisterScene(std::string name, SceneBuilder builder) {
    _builders[std::move(name)] = std::move(builder);
}

bool SceneManager::HasScene(std::string_view name) const {
    return _builders.find(name) != _builders.end();
}

void SceneManager::RegisterTemplate(std::string name, TemplateFactory factory) {
    _templates[std::move(name)] = std::move(factory);
}

bool SceneManager::HasTemplate(std::string_view name) const {
    return _templates.find(name) != _templates.end();
}

void SceneManager::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        _log.Error("[SceneManager] unknown scene " + std::string(name));
        return;
    }
    // One request is kept: loading a second scene in the same frame replaces the first, which is
    // then not built.
    _pendingLoad = std::string(name);
}

void SceneManager::LoadSceneNow(std::string_view name) {
    if (!HasScene(name)) {
        _log.Error("[SceneManager] unknown scene " + std::string(name));
        return;
    }
    // The active scene's objects are freed before this returns, so the caller must not be one of
    // them or keep pointers to them.
    BuildScene(std::string(name));
}

Scene& SceneManager::SceneFor(Transform* parent) {
    // A child joins its parent's scene, which may be the persistent one.
    return parent != nullptr ? parent->GetGameObject().GetScene() : *_activeScene;
}

GameObject& SceneManager::CreateObject(std::string name, Transform* parent) {
    Scene& scene = SceneFor(parent);
    scene._objects.push_back(std::make_unique<GameObject>(*this, scene, std::move(name)));
    GameObject& object = *scene._objects.back();
    // Outside a build the object counts as finished at once, so components attached to it wake
    // immediately. During a build they wait for FinishBuilding.
    object._built = _buildDepth == 0;
    if (parent != nullptr) {
        object.GetTransform().SetParent(parent, false);
    }
    return object;
}

GameObject* SceneManager::Instantiate(std::string_view templateName, Transform* parent) {
    const auto found = _templates.find(templateName);
    if (found == _templates.end()) {
        _log.Error("[SceneManager] unknown template " + std::string(templateName));
        return nullptr;
    }
    // A template that instantiates another takes the depth through 1, 2, 1, 0, so just the outer
    // call wakes anything. That call walks down from the returned root, so a factory has to parent
    // what it creates beneath that root. Inside a scene builder the depth stays above zero and
    // BuildScene does the waking.
    ++_buildDepth;
    GameObject& root = found->second(*this, parent);
    --_buildDepth;
    if (_buildDepth == 0) {
        FinishBuilding(root);
    }
    return &root;
}

void SceneManager::FinishBuilding(GameObject& root) {
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    // The whole tree is marked before the first Awake, so an Awake that enables, deactivates or
    // extends another part of the tree takes effect right away.
    for (GameObject* object : tree) {
        object->_built = true;
    }
    ActivateTree(root);
}

void SceneManager::ActivateTree(GameObject& object) {
    if (!object._activeInHierarchy || object._destroyPending) {
        return;
    }
    // Awake may attach components to this same object, so the size is read again each time and no
    // iterator is held. Activating such a newcomer twice is harmless, as Activate skips steps
    // already done.
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        Activate(*object._components[i]);
    }
    // Copied because the callbacks may reparent children.
    const std::vector<Transform*> children = object.GetTransform().GetChildren();
    for (Transform* child : children) {
        ActivateTree(child->GetGameObject());
    }
}

void SceneManager::AttachComponent(GameObject& object, std::unique_ptr<Component> component) {
    Component& attached = *component;
    // Set before activation, since Awake may reach for the object or its transform.
    attached._gameObject = &object;
    object._components.push_back(std::move(component));
    _components.push_back(&attached);
    // Attach order in these lists is the order in which the per-frame callbacks run.
    if (attached._callbacks.update) {
        _updaters.all.push_back(&attached);
    }
    if (attached._callbacks.fixedUpdate) {
        _fixedUpdaters.all.push_back(&attached);
    }
    if (attached._callbacks.lateUpdate) {
        _lateUpdaters.all.push_back(&attached);
    }
    if (object._built && object._activeInHierarchy && !object._destroyPending) {
        Activate(attached);
    }
}

void SceneManager::Activate(Component& component) {
    GameObject& object = component.GetGameObject();
    if (component._destroyed || object._destroyPending) {
        return;
    }
    // Awake runs once, even for a disabled component. The flag is set first because Awake may
    // re-enter: disabling and re-enabling itself makes the nested call go live, and the outer call
    // then finds _live set and skips OnEnable.
    if (!component._awoken) {
        component._awoken = true;
        component.Awake();
    }
    // Awake may have disabled, deactivated or destroyed things, so the conditions are checked
    // afresh here.
    if (component._enabled && !component._live && object._activeInHierarchy && !object._destroyPending &&
        !component._destroyed) {
        // Set before OnEnable, so that a component disabling itself there still gets its
        // OnDisable.
        component._live = true;
        // A component switched off and on again before its first Start stays queued once.
        if (!component._started && !component._startQueued) {
            component._startQueued = true;
            _pendingStart.push_back(&component);
        }
        NoteRunningChanged(component);
        component.OnEnable();
    }
}

void SceneManager::Deactivate(Component& component) {
    if (component._live) {
        // Cleared before OnDisable, so a nested deactivation does not run it twice.
        component._live = false;
        NoteRunningChanged(component);
        component.OnDisable();
    }
}

void SceneManager::SetComponentEnabled(Component& component, bool enabled) {
    if (component._enabled == enabled) {
        return;
    }
    component._enabled = enabled;
    const GameObject& object = component.GetGameObject();
    // The stored flag is enough here; Activate reads it when the object is finished or becomes
    // active.
    if (!object._built || !object._activeInHierarchy) {
        return;
    }
    if (enabled) {
        Activate(component);
    } else {
        Deactivate(component);
    }
}

void SceneManager::OnActiveInHierarchyChanged(GameObject& object) {
    if (!object._built) {
        return;
    }
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        Component& component = *object._components[i];
        if (object._activeInHierarchy) {
            Activate(component);
        } else {
            Deactivate(component);
            // Routines stop with the object even if the component was disabled, whereas disabling
            // a component leaves them running. Delayed calls are left alone here.
            _routines.StopAll(component);
        }
    }
}

void SceneManager::Destroy(GameObject& object) {
    if (object._destroyPending) {
        return;
    }
    // The mark covers the whole tree, hiding it from the finders and blocking activation, but just
    // the top object is queued; DestroyNow gathers the tree again at the end of the frame.
    std::vector<GameObject*> tree;
    CollectTree(object, tree);
    for (GameObject* member : tree) {
        member->_destroyPending = true;
    }
    _pendingDestroyObjects.push_back(&object);
}

void SceneManager::Destroy(Component& component) {
    // No flag marks a component as waiting for destruction, so the queue itself is searched for
    // duplicates. Until its turn comes the component stays live and keeps getting callbacks.
    if (!component._destroyed && std::find(_pendingDestroyComponents.begin(), _pendingDestroyComponents.end(),
                                           &component) == _pendingDestroyComponents.end()) {
        _pendingDestroyComponents.push_back(&component);
    }
}

void SceneManager::MarkPersistent(GameObject& object) {
    // Climbs to the root because a tree moves as a whole.
    Transform* rootTransform = &object.GetTransform();
    while (rootTransform->GetParent() != nullptr) {
        rootTransform = rootTransform->GetParent();
    }
    GameObject& root = rootTransform->GetGameObject();
    Scene& from = root.GetScene();
    if (&from == _persistentScene.get()) {
        return;
    }
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    const std::unordered_set<GameObject*> moving(tree.begin(), tree.end());
    // Keep creation order in both scenes.
    auto& source = from._objects;
    for (auto it = source.begin(); it != source.end();) {
        if (moving.contains(it->get())) {
            (*it)->_scene = _persistentScene.get();
            // Ownership moves but the object's address does not, so raw pointers and handles stay
            // valid. The emptied entry left behind is erased next.
            _persistentScene->_objects.push_back(std::move(*it));
            it = source.erase(it);
        } else {
            ++it;
        }
    }
}

GameObject* SceneManager::FindWithTag(std::string_view tag) const {
    for (const Scene* scene : LoadedScenes()) {
        for (const auto& object : scene->GetObjects()) {
            if (object->IsActiveInHierarchy() && !object->IsDestroyed() && object->CompareTag(tag)) {
                return object.get();
            }
        }
    }
    return nullptr;
}

std::vector<GameObject*> SceneManager::FindAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    for (const Scene* scene : LoadedScenes()) {
        for (const auto& object : scene->GetObjects()) {
            if (object->IsActiveInHierarchy() && !object->IsDestroyed() && object->CompareTag(tag)) {
                found.push_back(object.get());
            }
        }
    }
    return found;
}

GameObject* SceneManager::FindByName(std::string_view name, bool includeInactive) const {
    for (const Scene* scene : LoadedScenes()) {
        for (const auto& object : scene->GetObjects()) {
            if ((includeInactive || object->IsActiveInHierarchy()) && !object->IsDestroyed() &&
                object->GetName() == name) {
                return object.get();
            }
        }
    }
    return nullptr;
}

std::vector<const Scene*> SceneManager::LoadedScenes() const {
    // The active scene comes first, so the finders prefer its objects to persistent ones with the
    // same name or tag.
    return {_activeScene.get(), _persistentScene.get()};
}

void SceneManager::NoteRunningChanged(const Component& component) {
    // The running lists leave out components that have not started, so their changes need no
    // rebuild. RunUpdate calls this again once _started is set.
    if (!component._started) {
        return;
    }
    _updaters.stale = _updaters.stale || component._callbacks.update;
    _fixedUpdaters.stale = _fixedUpdaters.stale || component._callbacks.fixedUpdate;
    _lateUpdaters.stale = _lateUpdaters.stale || component._callbacks.lateUpdate;
}

// Rebuilds the callable subset of the first count entries, keeping each one's index in the full
// list. With four entries and the second disabled, the positions are 0, 2 and 3.
void SceneManager::Refresh(FrameList& list, std::size_t count) {
    list.running.clear();
    const std::size_t end = std::min(count, list.all.size());
    for (std::size_t position = 0; position < end; ++position) {
        Component* component = list.all[position];
        if (component->_live && component->_started) {
            list.running.push_back({component, position});
        }
    }
    list.stale = false;
}

std::size_t SceneManager::RunningAfter(const FrameList& list, std::size_t position) {
    // Finds the first entry beyond the position, even if the component at that position has since
    // stopped. With positions 0, 2 and 3, asking after 1 gives index 1, and asking after 3 gives
    // 3, which ends the walk.
    const auto after = std::upper_bound(
        list.running.begin(), list.running.end(), position,
        [](std::size_t at, const FrameList::Running& running) { return at < running.position; });
    return static_cast<std::size_t>(after - list.running.begin());
}

// Components that a callback makes live further on in the order still run in the same walk,
// those it stops are skipped, and those made live before it or added during it wait for the next.
template <SceneManager::FrameCallback Callback, SceneManager::CallbackFlag Flag>
void SceneManager::RunFrameCallback(FrameList& list) {
    // Taken before any callback, so refreshes during the walk leave out components attached
    // meanwhile.
    const std::size_t count = list.all.size();
    if (list.stale) {
        Refresh(list, count);
    }
    bool someAreEmpty = false;
    std::size_t next = 0;
    // Only a refresh changes `running`, so the walk keeps its place in it until one.
    while (next < list.running.size()) {
        const FrameList::Running* running = list.running.data();
        const std::size_t end = list.running.size();
        // Leaves as soon as a callback changes who is running. The list is not stale on entry, so
        // at least one component is called each round and next - 1 below is valid.
        while (next < end && !list.stale) {
            Component* component = running[next].component;
            (component->*Callback)();
            someAreEmpty = someAreEmpty || !(component->_callbacks.*Flag);
            ++next;
        }
        if (list.stale) {
            // Read before the refresh overwrites the entry. If 0, 1 and 2 run and the callback at
            // 0 disables 1, the list becomes 0 and 2, RunningAfter returns 1, and position 2 is
            // called next.
            const std::size_t position = running[next - 1].position;
            Refresh(list, count);
            next = RunningAfter(list, position);
        }
    }
    // A call that reached the base version has cleared its flag. Such entries go after the walk
    // because erasing shifts the positions it relies on, which is also why the list is marked
    // stale.
    if (someAreEmpty) {
        std::erase_if(list.all, [](const Component* component) { return !(component->_callbacks.*Flag); });
        list.stale = true;
    }
}

void SceneManager::RunFixedUpdate() {
    RunFrameCallback<&Component::FixedUpdate, &Component::FrameCallbacks::fixedUpdate>(_fixedUpdaters);
}

void SceneManager::RunUpdate() {
    // Components that became live since the last frame start first, in the order they did.
    std::vector<Component*> starting;
    // Emptying the queue first means components that go live during a Start wait for the next
    // frame instead of growing the vector being walked.
    starting.swap(_pendingStart);
    for (Component* component : starting) {
        // Cleared even when Start is skipped, so a component that was disabled meanwhile can be
        // queued again when it next goes live.
        component->_startQueued = false;
        if (component->_live && !component->_started && !component->_destroyed) {
            // Must precede NoteRunningChanged, which ignores unstarted components. The list then
            // refreshes below, and the first Update follows in this same frame.
            component->_started = true;
            NoteRunningChanged(*component);
            component->Start();
        }
    }
    RunFrameCallback<&Component::Update, &Component::FrameCallbacks::update>(_updaters);
}

void SceneManager::RunLateUpdate() {
    RunFrameCallback<&Component::LateUpdate, &Component::FrameCallbacks::lateUpdate>(_lateUpdaters);
}

void SceneManager::DeliverFocus(bool hasFocus) {
    // The callbacks may attach components and grow the list, so it is walked by index up to the
    // old size; newcomers are not notified.
    const std::size_t count = _components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = _components[i];
        if (component->_live) {
            component->OnApplicationFocus(hasFocus);
        }
    }
}

void SceneManager::DeliverQuit() {
    const std::size_t count = _components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = _components[i];
        // Disabled or inactive components do not hear about the quit.
        if (component->_live) {
            component->OnApplicationQuit();
        }
    }
}

void SceneManager::Retire(Component& component) {
    if (component._destroyed) {
        return;
    }
    // OnDisable comes before OnDestroy, and a component that never woke gets neither.
    Deactivate(component);
    if (component._awoken) {
        component.OnDestroy();
    }
    // Set after OnDestroy, so the component can still be found during its own callback. Cancelling
    // comes last to catch calls and routines those callbacks scheduled.
    component._destroyed = true;
    _invoker.CancelAll(component);
    _routines.StopAll(component);
}

void SceneManager::DestroyNow(GameObject& root) {
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    // Scene changes arrive here without going through Destroy, so the tree is marked now to keep
    // teardown callbacks from activating anything in it.
    for (GameObject* object : tree) {
        object->_destroyPending = true;
    }
    // Everything is retired before anything is freed, so one object's OnDestroy can still read the
    // others in the tree.
    for (GameObject* object : tree) {
        for (std::size_t i = 0; i < object->_components.size(); ++i) {
            Retire(*object->_components[i]);
        }
    }
    root.GetTransform().DetachFromParent();
    RemoveObjects(tree);
}

void SceneManager::DestroyComponentNow(Component& component) {
    Retire(component);
    for (std::vector<Component*>* list : {&_components, &_pendingStart}) {
        std::erase(*list, &component);
    }
    for (FrameList* list : {&_updaters, &_fixedUpdaters, &_lateUpdaters}) {
        std::erase(list->all, &component);
        // The running list may still hold the pointer; being stale, it is rebuilt before the next
        // walk reads it.
        list->stale = true;
    }
    auto& owned = component.GetGameObject()._components;
    // This frees the component, so it has to come after the lists have dropped it.
    std::erase_if(owned, [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
}

void SceneManager::RemoveObjects(const std::vector<GameObject*>& objects) {
    const std::unordered_set<const GameObject*> doomed(objects.begin(), objects.end());
    const auto isDoomed = [&](const Component* c) { return doomed.contains(c->_gameObject); };
    // The test reads each component's object, so the lists are filtered while the objects, which
    // own the components, still exist.
    for (std::vector<Component*>* list : {&_components, &_pendingStart}) {
        std::erase_if(*list, isDoomed);
    }
    for (FrameList* list : {&_updaters, &_fixedUpdaters, &_lateUpdaters}) {
        std::erase_if(list->all, isDoomed);
        list->stale = true;
    }
    for (Scene* scene : {_activeScene.get(), _persistentScene.get()}) {
        std::erase_if(scene->_objects,
                      [&](const std::unique_ptr<GameObject>& o) { return doomed.contains(o.get()); });
    }
}

void SceneManager::ProcessEndOfFrame() {
    // Components go before objects, while the objects that own them still exist. Each batch is
    // moved out because OnDestroy may queue more, and the loop runs until none are left.
    while (!_pendingDestroyComponents.empty()) {
        std::vector<Component*> components = std::move(_pendingDestroyComponents);
        _pendingDestroyComponents.clear();
        for (Component* component : components) {
            DestroyComponentNow(*component);
        }
    }
    while (!_pendingDestroyObjects.empty()) {
        std::vector<GameObject*> objects = std::move(_pendingDestroyObjects);
        _pendingDestroyObjects.clear();
        // A root destroyed along with its parent is already gone; destroy each once.
        for (GameObject* object : objects) {
            bool alive = false;
            for (const Scene* scene : LoadedScenes()) {
                for (const auto& candidate : scene->GetObjects()) {
                    // Compares addresses without reading the queued object, which may have been
                    // freed. If a parent was queued ahead of its child, the child is no longer
                    // found and is skipped.
                    alive = alive || candidate.get() == object;
                }
            }
            if (alive) {
                DestroyNow(*object);
            }
        }
    }
    if (_pendingLoad.has_value()) {
        const std::string name = std::move(*_pendingLoad);
        // Reset before building, so a LoadScene made by the builder or an Awake is kept for the
        // next end of frame.
        _pendingLoad.reset();
        BuildScene(name);
    }
}

void SceneManager::BuildScene(const std::string& name) {
    // Works on a snapshot of the roots, and each call takes a whole tree. Persistent objects are
    // left in place.
    for (GameObject* root : _activeScene->GetRootObjects()) {
        DestroyNow(*root);
    }
    _activeScene = std::make_unique<Scene>(name);
    ++_sceneLoads;
    // Holds activation back until the builder returns, so no Awake sees a half-built scene.
    ++_buildDepth;
    _builders.at(name)(*this);
    --_buildDepth;
    // A builder may already have moved some of its objects to the persistent scene.
    for (Scene* scene : {_activeScene.get(), _persistentScene.get()}) {
        for (GameObject* root : scene->GetRootObjects()) {
            // Persistent objects from earlier scenes are already built and must not be woken
            // again.
            if (!root->_built) {
                FinishBuilding(*root);
            }
        }
    }
}

void SceneManager::UnloadAll() {
    for (Scene* scene : {_activeScene.get(), _persistentScene.get()}) {
        for (GameObject* root : scene->GetRootObjects()) {
            DestroyNow(*root);
        }
    }
    // The queued pointers refer to objects freed above, so a later end of frame must not find
    // them.
    _pendingDestroyObjects.clear();
    _pendingDestroyComponents.clear();
}

} // namespace engine
