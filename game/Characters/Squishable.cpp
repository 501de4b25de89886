/*
 * Turns a held pointer into blend-shape weights that squash the pet's body. Each frame a ray tells
 * whether the body is pressed, then the current posture's weight eases toward a target set by the
 * pull, or both weights fall back to rest. Last, the new weights are compared with the previous
 * frame's, so that a deep squash is reported to the pet as it crosses the threshold. The weights
 * are kept here and only written to the mesh, never read back from it.
 */
#include "game/Characters/Squishable.h"

#include <algorithm>
#include <optional>

#include "engine/anim/SkinnedMesh.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld3D.h"
#include "engine/render/Camera.h"
#include "game/Characters/PombleWibbet.h"

namespace game {

void Squishable::Awake() {
    skinnedMeshRenderer = GetGameObject().GetComponentInChildren<engine::SkinnedMesh>(true);
    pomble = GetGameObject().GetComponent<PombleWibbet>();
}

// Update returns early while squishing is off, so the rest weights must reach the mesh here;
// otherwise it would stay squashed.
void Squishable::SetCanSquish(bool b) {
    canSquish = b;
    if (!b) {
        squishFromTopBlend = RestBlend;
        squishFromTopWhileSittingBlend = RestBlend;
        WriteWeights();
    }
}

// Stays true briefly after a release: a weight of 50 falling at 500 per second needs 0.09 s to
// reach 5.
bool Squishable::GetIsBeingSquished() const {
    return squishFromTopBlend > SquishedAbove || squishFromTopWhileSittingBlend > SquishedAbove;
}

void Squishable::Update() {
    if (!canSquish) {
        return;
    }
    bool rayFoundSomething = false;
    HitTest(rayFoundSomething);
    if (isBeingTouched) {
        FollowPress();
    } else {
        Relax();
    }
    // Cleared only after the weights have moved, so a ray that finds nothing still gives one last
    // FollowPress, and Relax takes over in the next frame.
    if (!rayFoundSomething || App().GetInput().WasPointerReleased()) {
        isBeingTouched = false;
    }
    DetectFullSquish();
}

// The ray runs every frame of a press, so a press that starts beside the pet and slides onto it
// squashes it from where it lands.
void Squishable::HitTest(bool& rayFoundSomething) {
    const engine::Input& input = App().GetInput();
    if (!input.IsPointerHeld() || input.IsPointerTakenByUi() || !touchingEnabled) {
        return;
    }
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) {
        return;
    }
    const glm::vec2 pointer = input.GetPointerPosition();
    const std::optional<engine::RaycastHit> hit =
        engine::PhysicsWorld3D::For(App()).Raycast(camera->ScreenPointToRay(pointer));
    if (!hit) {
        return;
    }
    rayFoundSomething = true;
    if (hit->GetGameObject().GetName() != GetGameObject().GetName()) {
        isBeingTouched = false;
        return;
    }
    if (!isBeingTouched) {
        startTouch = pointer;
        targetBlend = 0.0f;
    } else {
        // The target is not limited here: a pull of 200 units asks for 200 / 500 * 150 = 60, which
        // FollowPress cuts to 50 or 30. Pulling up gives a negative target, held at 0.
        targetBlend = (startTouch.y - pointer.y) / PullDistance * PullBlend;
    }
    isBeingTouched = true;
}

void Squishable::FollowPress() {
    const float share = std::clamp(App().GetTime().DeltaTime() * FollowRate, 0.0f, 1.0f);
    float& weight = isStanding ? squishFromTopBlend : squishFromTopWhileSittingBlend;
    const float limit = isStanding ? MaxStandingBlend : MaxSittingBlend;
    // The lower limit of 0 skips the range below it: from -100 with target 0 and a share of 1/3,
    // the sum is about -67, so the weight starts at 0 in the first frame.
    weight = std::clamp(weight + (targetBlend - weight) * share, 0.0f, limit);
    if (skinnedMeshRenderer != nullptr) {
        skinnedMeshRenderer->SetBlendShapeWeight(
            isStanding ? squishFromTopIndex : squishFromTopWhileSittingIndex, weight);
    }
}

// Each shape falls back at blendSpeed and comes to rest just below RestBlend.
void Squishable::Relax() {
    // At rest, as nearly always, there is nothing to ease back.
    if (squishFromTopBlend <= RestBlend && squishFromTopWhileSittingBlend <= RestBlend) {
        return;
    }
    const float fall = blendSpeed * App().GetTime().DeltaTime();
    const auto relax = [&](float& weight, int index) {
        if (weight <= RestBlend) {
            return;
        }
        if (skinnedMeshRenderer != nullptr) {
            skinnedMeshRenderer->SetBlendShapeWeight(index, weight);
        }
        weight -= fall;
    };
    relax(squishFromTopBlend, squishFromTopIndex);
    relax(squishFromTopWhileSittingBlend, squishFromTopWhileSittingIndex);
}

// Reports the crossing, not the depth: standing, 39 to 42 counts, 42 to 45 does not. The weight
// must return to 40 or less before another squish can count.
void Squishable::DetectFullSquish() {
    const bool standingCrossed =
        squishFromTopBlend > FullSquishStanding && lastSquishFromTopBlend <= FullSquishStanding;
    const bool sittingCrossed = squishFromTopWhileSittingBlend > FullSquishSitting &&
                                lastSquishFromTopWhileSittingBlend <= FullSquishSitting;
    if ((standingCrossed || sittingCrossed) && pomble != nullptr) {
        if (standingCrossed) {
            pomble->OnFullSquish();
        }
        if (sittingCrossed) {
            pomble->OnFullSquish();
        }
    }
    lastSquishFromTopBlend = squishFromTopBlend;
    lastSquishFromTopWhileSittingBlend = squishFromTopWhileSittingBlend;
}

void Squishable::WriteWeights() {
    if (skinnedMeshRenderer != nullptr) {
        skinnedMeshRenderer->SetBlendShapeWeight(squishFromTopIndex, squishFromTopBlend);
        skinnedMeshRenderer->SetBlendShapeWeight(squishFromTopWhileSittingIndex,
                                                 squishFromTopWhileSittingBlend);
    }
}

} // namespace game
