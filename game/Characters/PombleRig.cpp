/*
 * Turns the animator's state into moved grid vertices, sprites, positions and alphas for a pet's
 * parts. Draw samples one pose, blended while a transition runs, and hands it to the three steps
 * that deform the layers, set the face and place the extras. Body points go through Move, which
 * applies the blend-shape squash and then the pose, so attached parts follow the body. Awake must
 * have found the animator and skinned mesh first; without them the rig shows a still idle pose and
 * no squash.
 */
#include "game/Characters/PombleRig.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

#include "engine/anim/Animator.h"
#include "engine/anim/SkinnedMesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/effects/Burst.h"
#include "engine/render/SpriteMesh.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Characters/PombleMotion.h"

namespace game {
namespace {

// Canvas points the extras hang from.
constexpr glm::vec2 BodyTopPixel{256.0f, 128.0f};
constexpr glm::vec2 TearPixel{180.0f, 272.0f};
constexpr glm::vec2 ZzzPixel{430.0f, 120.0f}; // the centre of the z's by the head
constexpr glm::vec2 TonguePixel{256.0f, 318.0f};
constexpr float TearFall = 0.25f;
constexpr glm::vec2 ZzzRise{0.06f, 0.14f};

// The switch has no default label, so compilers that check enum switches can point out a newly
// added value; the final return covers values outside the enum.
const char* EyesSprite(PombleEyes eyes) {
    switch (eyes) {
    case PombleEyes::Open:
        return "home/pets/eyes_open";
    case PombleEyes::Happy:
        return "home/pets/eyes_happy";
    case PombleEyes::Sad:
        return "home/pets/eyes_sad";
    case PombleEyes::Tired:
        return "home/pets/eyes_tired";
    case PombleEyes::Wide:
        return "home/pets/eyes_wide";
    case PombleEyes::Wink:
        return "home/pets/eyes_wink";
    case PombleEyes::Closed:
        return "home/pets/eyes_closed";
    }
    return "home/pets/eyes_open";
}

const char* MouthSprite(PombleMouth mouth) {
    switch (mouth) {
    case PombleMouth::Smile:
        return "home/pets/mouth_smile";
    case PombleMouth::Grin:
        return "home/pets/mouth_grin";
    case PombleMouth::Frown:
        return "home/pets/mouth_frown";
    case PombleMouth::Small:
        return "home/pets/mouth_small";
    case PombleMouth::Open:
        return "home/pets/mouth_open";
    case PombleMouth::Chew:
        return "home/pets/mouth_chew";
    case PombleMouth::Tongue:
        return "home/pets/mouth_tongue";
    case PombleMouth::Wobbly:
        return "home/pets/mouth_wobbly";
    case PombleMouth::Drowsy:
        return "home/pets/mouth_drowsy";
    case PombleMouth::Lick:
        return "home/pets/mouth_lick";
    }
    return "home/pets/mouth_smile";
}

void SetSprite(engine::SpriteMesh& layer, const char* sprite) {
    if (layer.sprite != sprite) {
        layer.sprite = sprite;
    }
}

// Keeps the object's own z, so moving a part does not change its depth among the layers.
glm::vec3 At(glm::vec2 point, const engine::Transform& transform) {
    return {point, transform.GetLocalPosition().z};
}

} // namespace

glm::vec2 PombleRig::CanvasPoint(glm::vec2 pixel) {
    // The canvas counts y downwards and the pet upwards, hence the reversed subtraction: the body
    // top (256, 128) becomes (0, 0.6875).
    return glm::vec2(pixel.x - FeetPixel.x, FeetPixel.y - pixel.y) / CanvasPixels;
}

engine::SpriteMesh& PombleRig::AddCanvasLayer(engine::SceneManager& scenes, engine::Transform& parent,
                                              std::string name, std::string sprite, float depth) {
    engine::GameObject& object = scenes.CreateObject(std::move(name), &parent);
    object.GetTransform().SetLocalPosition({0.0f, 0.0f, depth});
    engine::SpriteMesh& layer = object.AddComponent<engine::SpriteMesh>();
    layer.sprite = std::move(sprite);
    // The last argument is the feet as a fraction of the canvas, measured from the bottom: (0.5,
    // 0.0625). It must agree with CanvasPoint, since squash and pose both work about the feet.
    layer.SetGrid(GridColumns, GridRows, glm::vec2(1.0f),
                  {FeetPixel.x / CanvasPixels, 1.0f - FeetPixel.y / CanvasPixels});
    return layer;
}

void PombleRig::AddSquashShapes(engine::SkinnedMesh& mesh) {
    // The shapes get names only; the rig reads their weights and Squash does the deforming. The
    // order matches the default indices of standingShape and sittingShape.
    mesh.AddBlendShape(StandingShapeName);
    mesh.AddBlendShape(SittingShapeName);
}

// Both shapes press the body down towards the feet and bulge it out most a little below its
// middle, as a soft ball does under a hand.
glm::vec2 PombleRig::Squash(glm::vec2 point, float standingWeight, float sittingWeight) {
    const float standing = std::clamp(standingWeight, 0.0f, 100.0f) / 100.0f;
    const float sitting = std::clamp(sittingWeight, 0.0f, 100.0f) / 100.0f;
    if (standing == 0.0f && sitting == 0.0f) {
        return point;
    }
    // Height runs from 0 at the feet to 1 at the body top; points beyond either end count as that
    // end.
    const float height = std::clamp(point.y / CanvasPoint(BodyTopPixel).y, 0.0f, 1.0f);
    // The bulge factor is 1 at height 0.4, about 0.53 at the feet and 0.3 at the top. With
    // standing weight 100, the point (0.1, 0.275) at height 0.4 becomes (0.17, 0.096).
    const float bulge = 0.3f + 0.7f * std::clamp(1.0f - std::abs(height - 0.4f) / 0.6f, 0.0f, 1.0f);
    const float lower = 1.0f - StandingSquash * standing - SittingSquash * sitting;
    const float wider = 1.0f + (StandingBulge * standing + SittingBulge * sitting) * bulge;
    return {point.x * wider, point.y * lower};
}

void PombleRig::Awake() {
    // The lowest possible order puts this rig before the layers it deforms; any later and they
    // would be drawn with the previous pose.
    sortingOrder = std::numeric_limits<int>::min();
    animator = GetGameObject().GetComponent<engine::Animator>();
    skinnedMesh = GetGameObject().GetComponent<engine::SkinnedMesh>();
    if (skinnedMesh != nullptr) {
        standingShape = skinnedMesh->GetBlendShapeIndex(StandingShapeName);
        sittingShape = skinnedMesh->GetBlendShapeIndex(SittingShapeName);
    }
}

PomblePose PombleRig::CurrentPose() const {
    // With no animator or no layers there is no state to ask for, so the pet stands in the first
    // frame of idle.
    if (animator == nullptr || animator->GetLayerCount() == 0) {
        return PombleMotion::Sample("idle", 0.0f);
    }
    const engine::AnimatorStateInfo current = animator->GetCurrentStateInfo();
    const PomblePose pose = PombleMotion::Sample(current.name, current.normalizedTime);
    if (const std::optional<engine::AnimatorStateInfo> next = animator->GetNextStateInfo()) {
        // Each state is sampled at its own time, so both motions keep running during the
        // cross-fade.
        return PomblePose::Mix(pose, PombleMotion::Sample(next->name, next->normalizedTime),
                               animator->GetTransitionWeight());
    }
    return pose;
}

// The pose is computed once and shared, so body, face and extras cannot disagree within a frame.
void PombleRig::Draw(const engine::Camera&, engine::Renderer&, std::vector<engine::Vertex>&) const {
    const PomblePose pose = CurrentPose();
    DeformLayers(pose);
    PoseFace(pose);
    PoseExtras(pose);
}

glm::vec2 PombleRig::Move(glm::vec2 point, const PomblePose& pose) const {
    const float standing = skinnedMesh != nullptr ? skinnedMesh->GetBlendShapeWeight(standingShape) : 0.0f;
    const float sitting = skinnedMesh != nullptr ? skinnedMesh->GetBlendShapeWeight(sittingShape) : 0.0f;
    // Squash must come first, because it judges height against the resting body; a hop or a lean
    // would falsify that height.
    return pose.Apply(Squash(point, standing, sitting));
}

void PombleRig::DeformLayers(const PomblePose& pose) const {
    for (engine::SpriteMesh* layer : layers) {
        // Each pass starts from the rest vertices, so deformations do not pile up from frame to
        // frame. Entries in `layers` are used without a null check and must refer to existing
        // layers.
        const std::vector<glm::vec3>& rest = layer->GetRestVertices();
        std::vector<glm::vec3>& moved = layer->GetVertices();
        for (std::size_t i = 0; i < rest.size() && i < moved.size(); ++i) {
            moved[i] = glm::vec3(Move(glm::vec2(rest[i]), pose), rest[i].z);
        }
    }
}

void PombleRig::PoseFace(const PomblePose& pose) const {
    if (eyes != nullptr) {
        SetSprite(*eyes, EyesSprite(pose.eyes));
    }
    if (mouth != nullptr) {
        // The tongue lies over the open mouth.
        const bool tongueOut = tongue != nullptr && tongue->GetGameObject().IsActiveSelf();
        SetSprite(*mouth, MouthSprite(tongueOut ? PombleMouth::Open : pose.mouth));
    }
    if (cheeks != nullptr) {
        cheeks->color.a = pose.blush ? 1.0f : 0.0f;
    }
    if (tummy != nullptr) {
        tummy->color.a = pose.rumble;
    }
    if (tongue != nullptr) {
        tongue->SetLocalPosition(At(Move(CanvasPoint(TonguePixel), pose), *tongue));
    }
}

void PombleRig::PoseExtras(const PomblePose& pose) const {
    if (tear != nullptr) {
        engine::Transform& drop = tear->GetTransform();
        // A hidden tear has phase -1, and squaring that would place it at the end of its fall; the
        // limit keeps it at the eye.
        const float fall = std::max(pose.tear, 0.0f);
        // The squared phase makes the drop speed up as it falls: halfway through it is 0.0625
        // lower with alpha 0.75, and at the end it has faded out.
        drop.SetLocalPosition(
            At(Move(CanvasPoint(TearPixel), pose) - glm::vec2(0.0f, TearFall * fall * fall), drop));
        tear->color.a = pose.tear >= 0.0f ? 1.0f - fall * fall : 0.0f;
    }
    if (zzz != nullptr) {
        engine::Transform& z = zzz->GetTransform();
        const float rise = std::max(pose.zzz, 0.0f);
        z.SetLocalPosition(At(Move(CanvasPoint(ZzzPixel), pose) + ZzzRise * rise, z));
        z.SetLocalScale(glm::vec3(0.8f + 0.4f * rise));
        // The sine fades the z's in and out again, so they are invisible at both ends of their
        // rise.
        zzz->color.a = pose.zzz >= 0.0f ? std::sin(std::numbers::pi_v<float> * rise) : 0.0f;
    }
    if (crumbs != nullptr) {
        // The crumb object itself stays at the resting mouth and only the shift is passed on;
        // moving it here would feed each frame's motion into the next.
        const glm::vec2 mouthPoint(crumbs->GetTransform().GetLocalPosition());
        // Crumbs asked for by the animation win over a burst started by Play; if neither is
        // running, the negative phase hides the pieces.
        crumbs->Pose(pose.crumbs >= 0.0f ? pose.crumbs : crumbs->Phase(),
                     Move(mouthPoint, pose) - mouthPoint);
    }
    if (shadow != nullptr) {
        // The shadow shrinks as the pet leaves the ground and spreads as it sits.
        const float lift = std::clamp(1.0f - 1.5f * pose.Height(), 0.5f, 1.0f);
        // Turns take widen through 0 to negative values, so its absolute value is used, and the
        // 0.6 minimum keeps the shadow from vanishing edge-on.
        shadow->SetLocalScale(
            {lift * (1.0f + 0.1f * pose.sit) * std::max(std::abs(pose.widen), 0.6f), lift, 1.0f});
        // The shadow follows the pet sideways but keeps its own y, so it stays on the ground
        // during a hop.
        shadow->SetLocalPosition({pose.offset.x, shadow->GetLocalPosition().y, shadow->GetLocalPosition().z});
    }
}

} // namespace game
