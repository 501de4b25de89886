/*
 * Keeps a collider in the application's 3D world while it is enabled, and finds its body by
 * climbing from its own object through the parents.
 */
#include "engine/physics/Collider.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld3D.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Rigidbody* Collider::GetAttachedRigidbody() const {
    for (Transform* at = &GetTransform(); at != nullptr; at = at->GetParent()) {
        if (auto* body = at->GetGameObject().GetComponent<Rigidbody>();
            body != nullptr && body->IsActiveAndEnabled()) {
            return body;
        }
    }
    return nullptr;
}

void Collider::OnEnable() {
    _world = &PhysicsWorld3D::For(App());
    _world->Add(*this);
}

// A second call, or one without an OnEnable before it, does nothing.
void Collider::OnDisable() {
    if (_world != nullptr) {
        _world->Remove(*this);
        _world = nullptr;
    }
}

} // namespace engine
