#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
class SkinnedMesh;
} // namespace engine

namespace game {

// A costume the pet wears: its own animator plays the body's states in step, and its mesh
// squashes with the body's two blend shapes.
class Costume final : public engine::Component {
public:
    void Awake() override;

    // The same cross-fade as the body's (a fraction of the current state's length).
    void SetAnimation(std::string_view anim, float fade, bool restart);
    // Plays a state from a normalised time.
    void UpdateAnimation(std::string_view anim, int layer, float time);
    void SetSquishFromTopBlend(float f);
    void SetSquishFromTopWhileSittingBlend(float f);
    // Hides or shows every child of the animator's object.
    void SetInvisible(bool b);

    engine::Animator* GetAnimator() const;
    engine::SkinnedMesh* GetSkinnedMesh() const;

    int squishFromTopIndex = 0;
    int squishFromTopWhileSittingIndex = 1;

private:
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::SkinnedMesh> skinnedMeshRenderer;
};

} // namespace game
