#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

// What the 2D and the 3D worlds keep alike: the colliders and bodies that have joined, each with
// a serial (a collider that leaves and joins again is a new one), the pairs of colliders that
// touch, and telling the listeners on both sides of a pair when it starts, goes on or stops
// touching. A world keeps its own physics engine's objects in the entries and, after each step,
// hands over the pairs that touch now.
//
// The traits name a dimension's types: Collider, Rigidbody, Listener, Collision; ColliderEntry
// (fields `collider`, `serial`, `trigger` and `body`, the BodyEntry it belongs to or nullptr) and
// BodyEntry (fields `rigidbody` and `velocityBeforeStep`); the listener's calls by phase
// (CollisionCalls, TriggerCalls: enter, stay, exit); and Reverse(Collision&), which turns what
// one side of a contact hears round for the other side.
template <class Traits> class PhysicsRegistry {
public:
    using Collider = typename Traits::Collider;
    using Rigidbody = typename Traits::Rigidbody;
    using Listener = typename Traits::Listener;
    using Collision = typename Traits::Collision;
    using ColliderEntry = typename Traits::ColliderEntry;
    using BodyEntry = typename Traits::BodyEntry;
    using Velocity = decltype(Collision::relativeVelocity);

    struct PairKey {
        std::uint64_t low;
        std::uint64_t high;
        auto operator<=>(const PairKey&) const = default;
    };

    // Two colliders that touch; a is the one of the lower serial.
    struct Touch {
        Collider* a = nullptr;
        Collider* b = nullptr;
        std::uint64_t serialA = 0;
        std::uint64_t serialB = 0;
        bool trigger = false;
        // As a hears of it: normals from b toward a, relative velocity b's minus a's.
        Collision seenByA;
    };
    using Touches = std::map<PairKey, Touch>;

    // A touch met in a step, and which way round: `sign` is 1 when the first collider given is
    // the touch's a, else -1, so a normal from the second toward the first times `sign` points
    // from b toward a.
    struct Meeting {
        Touch& touch;
        float sign;
    };

    PhysicsRegistry() = default;
    PhysicsRegistry(const PhysicsRegistry&) = delete;
    PhysicsRegistry& operator=(const PhysicsRegistry&) = delete;

    // In the order they joined.
    const std::vector<std::unique_ptr<ColliderEntry>>& Colliders() const { return _colliders; }
    const std::vector<std::unique_ptr<BodyEntry>>& Bodies() const { return _bodies; }
    bool IsAnyTouching() const { return !_touching.empty(); }

    ColliderEntry* Find(const Collider& collider) const {
        const auto found = _colliderIndex.find(&collider);
        return found != _colliderIndex.end() ? found->second : nullptr;
    }
    BodyEntry* Find(const Rigidbody* rigidbody) const {
        const auto found = rigidbody != nullptr ? _bodyIndex.find(rigidbody) : _bodyIndex.end();
        return found != _bodyIndex.end() ? found->second : nullptr;
    }
    // The body the collider belongs to, or nullptr.
    Rigidbody* BodyOf(const Collider& collider) const {
        const ColliderEntry* entry = Find(collider);
        return entry != nullptr && entry->body != nullptr ? entry->body->rigidbody : nullptr;
    }

    ColliderEntry& AddCollider(Collider& collider) {
        ColliderEntry& entry = Keep(_colliders, _colliderIndex, collider);
        entry.collider = &collider;
        return entry;
    }
    // Forgets the collider and its touches, which end without an Exit.
    void RemoveCollider(ColliderEntry& entry) {
        std::erase_if(_touching, [&](const auto& touch) {
            return touch.first.low == entry.serial || touch.first.high == entry.serial;
        });
        Drop(_colliders, _colliderIndex, entry.collider, entry);
    }
    BodyEntry& AddBody(Rigidbody& rigidbody) {
        BodyEntry& entry = Keep(_bodies, _bodyIndex, rigidbody);
        entry.rigidbody = &rigidbody;
        return entry;
    }
    void RemoveBody(BodyEntry& entry) { Drop(_bodies, _bodyIndex, entry.rigidbody, entry); }

    // The touch of two colliders among the touches of a step, made when they first meet.
    Meeting Meet(Touches& now, const ColliderEntry& first, const ColliderEntry& second) const {
        const bool inOrder = first.serial < second.serial;
        const ColliderEntry& a = inOrder ? first : second;
        const ColliderEntry& b = inOrder ? second : first;
        Touch& touch = now[PairKey{a.serial, b.serial}];
        if (touch.a == nullptr) {
            touch.a = a.collider;
            touch.b = b.collider;
            touch.serialA = a.serial;
            touch.serialB = b.serial;
            touch.trigger = a.trigger || b.trigger;
            touch.seenByA.relativeVelocity = VelocityBeforeStep(b) - VelocityBeforeStep(a);
        }
        return {touch, inOrder ? 1.0f : -1.0f};
    }

    // Takes the touches of this step in place of the last step's and tells both sides of each
    // pair that started, went on or stopped touching. A pair that turned from a trigger overlap
    // into a contact, or back, stops as the one and starts as the other.
    void Report(Touches now) {
        std::vector<std::pair<Touch, Phase>> events;
        for (const auto& [key, touch] : now) {
            const auto before = _touching.find(key);
            const bool goesOn = before != _touching.end() && before->second.trigger == touch.trigger;
            if (before != _touching.end() && !goesOn) {
                events.emplace_back(Parted(before->second), Phase::Exit);
            }
            events.emplace_back(touch, goesOn ? Phase::Stay : Phase::Enter);
        }
        for (const auto& [key, touch] : _touching) {
            if (!now.contains(key)) {
                events.emplace_back(Parted(touch), Phase::Exit);
            }
        }
        _touching = std::move(now);
        for (const auto& [touch, phase] : events) {
            Deliver(touch, phase, true);
            Deliver(touch, phase, false);
        }
    }

private:
    enum class Phase { Enter, Stay, Exit };
    using Heard = std::vector<std::pair<const Component*, Listener*>>;

    template <class Entry, class Key>
    Entry& Keep(std::vector<std::unique_ptr<Entry>>& list, std::unordered_map<const Key*, Entry*>& index,
                const Key& key) {
        auto entry = std::make_unique<Entry>();
        entry->serial = _nextSerial++;
        Entry& kept = *entry;
        index[&key] = &kept;
        list.push_back(std::move(entry));
        return kept;
    }

    template <class Entry, class Key>
    static void Drop(std::vector<std::unique_ptr<Entry>>& list, std::unordered_map<const Key*, Entry*>& index,
                     const Key* key, const Entry& entry) {
        index.erase(key);
        std::erase_if(list, [&](const auto& kept) { return kept.get() == &entry; });
    }

    static Velocity VelocityBeforeStep(const ColliderEntry& entry) {
        return entry.body != nullptr ? entry.body->velocityBeforeStep : Velocity(0.0f);
    }

    bool IsLive(const Collider* collider, std::uint64_t serial) const {
        const ColliderEntry* entry = Find(*collider);
        return entry != nullptr && entry->serial == serial;
    }
    bool IsLive(const Touch& touch) const {
        return IsLive(touch.a, touch.serialA) && IsLive(touch.b, touch.serialB);
    }

    // Apart now: no contacts and no push, the velocity they met with.
    static Touch Parted(const Touch& touch) {
        Touch parted = touch;
        parted.seenByA = Collision{};
        parted.seenByA.relativeVelocity = touch.seenByA.relativeVelocity;
        return parted;
    }

    Collision SeenBy(const Touch& touch, bool byA) const {
        if (touch.trigger) {
            return {};
        }
        Collision collision = touch.seenByA;
        if (!byA) {
            Traits::Reverse(collision);
        }
        Collider& other = byA ? *touch.b : *touch.a;
        collision.collider = &other;
        collision.rigidbody = BodyOf(other);
        return collision;
    }

    static void AddListenersOn(const GameObject& object, Heard& into) {
        for (const auto& component : object.GetComponents()) {
            auto* listener = dynamic_cast<Listener*>(component.get());
            if (listener != nullptr && component->IsActiveAndEnabled() &&
                std::none_of(into.begin(), into.end(), [&](const auto& h) { return h.second == listener; })) {
                into.emplace_back(component.get(), listener);
            }
        }
    }

    // The listeners on the collider's object and on its body's object.
    Heard ListenersOf(const Collider& collider) const {
        Heard listeners;
        AddListenersOn(collider.GetGameObject(), listeners);
        if (const Rigidbody* body = BodyOf(collider)) {
            AddListenersOn(body->GetGameObject(), listeners);
        }
        return listeners;
    }

    void Deliver(const Touch& touch, Phase phase, bool toA) {
        if (!IsLive(touch)) {
            return;
        }
        Collider& other = toA ? *touch.b : *touch.a;
        const Collision collision = SeenBy(touch, toA);
        const auto call = static_cast<std::size_t>(phase);
        for (const auto& [component, listener] : ListenersOf(toA ? *touch.a : *touch.b)) {
            // An earlier listener may have ended the touch, or switched this one off.
            if (!IsLive(touch)) {
                return;
            }
            if (!component->IsActiveAndEnabled()) {
                continue;
            }
            if (touch.trigger) {
                (listener->*Traits::TriggerCalls[call])(other);
            } else {
                (listener->*Traits::CollisionCalls[call])(collision);
            }
        }
    }

    std::vector<std::unique_ptr<ColliderEntry>> _colliders;
    std::vector<std::unique_ptr<BodyEntry>> _bodies;
    std::unordered_map<const Collider*, ColliderEntry*> _colliderIndex;
    std::unordered_map<const Rigidbody*, BodyEntry*> _bodyIndex;
    Touches _touching;
    std::uint64_t _nextSerial = 1;
};

} // namespace engine
