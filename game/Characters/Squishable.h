#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SkinnedMesh;
}

namespace game {

class PombleWibbet;

// Squashes the pet's body while a finger presses on it and pulls down, with one of two blend
// shapes (standing or sitting); a squash deep enough counts as a full squish.
class Squishable final : public engine::Component {
public:
    static constexpr float RestBlend = -100.0f;
    static constexpr float MaxStandingBlend = 50.0f;
    static constexpr float MaxSittingBlend = 30.0f;
    static constexpr float FullSquishStanding = 40.0f;
    static constexpr float FullSquishSitting = 20.0f;
    static constexpr float SquishedAbove = 5.0f;
    // Pulling down by this many screen units asks for PullBlend.
    static constexpr float PullDistance = 500.0f;
    static constexpr float PullBlend = 150.0f;
    static constexpr float FollowRate = 20.0f; // share of the distance to the target per second

    void Awake() override;
    void Update() override;

    // False also drops both shapes to rest at once.
    void SetCanSquish(bool b);
    void SetIsStanding(bool b) { isStanding = b; }
    void SetTouchingEnabled(bool b) { touchingEnabled = b; }
    bool GetCanSquish() const { return canSquish; }
    float GetSquishFromTopBlend() const { return squishFromTopBlend; }
    float GetSquishFromTopWhileSittingBlend() const { return squishFromTopWhileSittingBlend; }
    bool GetIsBeingSquished() const;
    bool GetIsBeingTouched() const { return isBeingTouched; }

    // Blend-shape indices of the two shapes in the mesh.
    int squishFromTopIndex = 0;
    int squishFromTopWhileSittingIndex = 1;
    // Which shape is driven; written by the pet.
    bool isStanding = true;
    // Master switch for touch input.
    bool touchingEnabled = true;

private:
    void HitTest(bool& rayFoundSomething);
    void FollowPress();
    void Relax();
    void DetectFullSquish();
    void WriteWeights();

    engine::Handle<engine::SkinnedMesh> skinnedMeshRenderer;
    engine::Handle<PombleWibbet> pomble;
    bool isBeingTouched = false;
    float squishFromTopBlend = RestBlend;
    float squishFromTopWhileSittingBlend = RestBlend;
    float lastSquishFromTopBlend = RestBlend;
    float lastSquishFromTopWhileSittingBlend = RestBlend;
    float blendSpeed = 500.0f;
    float targetBlend = 0.0f;
    bool canSquish = true;
    glm::vec2 startTouch{0.0f};
};

} // namespace game
