#pragma once

#include <cassert>
#include <cstddef>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectSlots.h"

namespace engine {

// A link to a game object, its transform, or a component, that reads as null once the target is
// gone: a slot index and a generation, checked on every access. The target stays readable until
// its C++ object is destroyed, so a handle still reads an object during the frame it was asked
// to be destroyed in, and reads null from the end of that frame (the deferred destroys), after
// a scene unload and after the application shut down.
//
// T is GameObject, Transform (read through its object), or a class derived from Component; it
// must be complete where a handle is made or read.
template <class T> class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target)
        : _id(target != nullptr ? IdOf(*target) : ObjectSlots::Id{}) {}
    // A handle to a derived component is a handle to its base.
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Handle(const Handle<U>& other)
        : _id(other.GetId()) {}

    T* Get() const { return Resolve(ObjectSlots::Find(_id)); }
    operator T*() const { return Get(); }
    // Whether the target is there; unlike a read, this needs no complete T.
    explicit operator bool() const { return ObjectSlots::Find(_id) != nullptr; }
    T* operator->() const {
        T* target = Get();
        assert(target != nullptr);
        return target;
    }
    T& operator*() const { return *operator->(); }

    // Compares ids: the same target, or both none. Handles to two different targets that are
    // both gone still differ.
    bool operator==(const Handle& other) const { return _id == other._id; }
    // What the handle reads now is that pointer: a gone target equals nullptr.
    bool operator==(T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return !*this; }

    ObjectSlots::Id GetId() const { return _id; }

private:
    using Bare = std::remove_const_t<T>;

    static ObjectSlots::Id IdOf(const T& target) {
        if constexpr (std::is_same_v<Bare, Transform>) {
            return target.GetGameObject().GetSlotId();
        } else {
            return target.GetSlotId();
        }
    }
    static T* Resolve(void* target) {
        if constexpr (std::is_same_v<Bare, GameObject>) {
            return static_cast<T*>(target);
        } else if constexpr (std::is_same_v<Bare, Transform>) {
            return target != nullptr ? &static_cast<GameObject*>(target)->GetTransform() : nullptr;
        } else {
            return static_cast<T*>(static_cast<Component*>(target));
        }
    }

    ObjectSlots::Id _id;
};

} // namespace engine
