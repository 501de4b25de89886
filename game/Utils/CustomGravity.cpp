/*
 * Replaces a body's built-in gravity with a constant vertical acceleration; Awake finds or adds
 * the body first, because OnEnable and FixedUpdate use it directly.
 */
#include "game/Utils/CustomGravity.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void CustomGravity::Awake() {
    m_rb = GetGameObject().GetComponent<engine::Rigidbody>();
    if (m_rb == nullptr) {
        m_rb = &GetGameObject().AddComponent<engine::Rigidbody>();
    }
}

void CustomGravity::OnEnable() {
    m_rb->SetUseGravity(false);
}

void CustomGravity::FixedUpdate() {
    m_rb->AddForce(glm::vec3(0.0f, globalGravity * gravityScale, 0.0f), engine::ForceMode::Acceleration);
}

} // namespace game
