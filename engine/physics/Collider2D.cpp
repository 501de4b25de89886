/*
 * Keeps a collider in the application's 2D world while it is enabled, and finds its body by
 * climbing from its own object through the parents.
 */
#include "engine/physics/Collider2D.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

// A disabled body is passed over, and the climb goes on above it.
Rigidbody2D* Collider2D::GetAttachedRigidbody() const {
    for (Transform* at = &GetTransform(); at != nullptr; at = at->GetParent()) {
        if (auto* body = at->GetGameObject().GetComponent<Rigidbody2D>();
            body != nullptr && body->IsActiveAndEnabled()) {
            return body;
        }
    }
    return nullptr;
}

// A collider that has not joined a world contains no point.
bool Collider2D::OverlapPoint(const glm::vec2& point) const {
    return _world != nullptr && _world->Contains(*this, point);
}

void Collider2D::OnEnable() {
    _world = &PhysicsWorld2D::For(App());
    _world->Add(*this);
}

void Collider2D::OnDisable() {
    if (_world != nullptr) {
        _world->Remove(*this);
        _world = nullptr;
    }
}

} // namespace engine
