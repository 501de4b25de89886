/*
 * Forwards the pet's animation, squash and visibility to a costume's own model. Awake finds the
 * animator and the mesh, and the other methods pass their arguments straight on, doing nothing if
 * the part they need was not found. Weights and state names are not stored, so the caller must
 * send each change.
 */
#include "game/Costumes/Costume.h"

#include <optional>

#include "engine/anim/Animator.h"
#include "engine/anim/SkinnedMesh.h"
#include "engine/core/GameObject.h"

namespace game {

engine::Animator* Costume::GetAnimator() const {
    return animator;
}

engine::SkinnedMesh* Costume::GetSkinnedMesh() const {
    return skinnedMeshRenderer;
}

void Costume::Awake() {
    animator = GetGameObject().GetComponentInChildren<engine::Animator>(true);
    skinnedMeshRenderer = GetGameObject().GetComponentInChildren<engine::SkinnedMesh>(true);
}

void Costume::SetAnimation(std::string_view anim, float fade, bool restart) {
    if (animator != nullptr) {
        // A restart passes start time 0; otherwise no start time is given and the choice is left
        // to the animator.
        animator->CrossFade(anim, fade, engine::Animator::AnyLayer,
                            restart ? std::optional<float>(0.0f) : std::nullopt);
    }
}

void Costume::UpdateAnimation(std::string_view anim, int layer, float time) {
    if (animator != nullptr && !anim.empty()) {
        animator->Play(anim, layer, time);
    }
}

void Costume::SetSquishFromTopBlend(float f) {
    if (skinnedMeshRenderer != nullptr) {
        skinnedMeshRenderer->SetBlendShapeWeight(squishFromTopIndex, f);
    }
}

void Costume::SetSquishFromTopWhileSittingBlend(float f) {
    if (skinnedMeshRenderer != nullptr) {
        skinnedMeshRenderer->SetBlendShapeWeight(squishFromTopWhileSittingIndex, f);
    }
}

void Costume::SetInvisible(bool b) {
    if (animator == nullptr) {
        return;
    }
    // Only the children are switched; the object that holds the animator keeps its own active
    // flag.
    for (engine::Transform* child : animator->GetTransform().GetChildren()) {
        child->GetGameObject().SetActive(!b);
    }
}

} // namespace game
