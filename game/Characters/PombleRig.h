#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/WorldRenderer.h"
#include "game/Characters/PomblePose.h"

namespace engine {
class Animator;
class Burst;
class SceneManager;
class SkinnedMesh;
class SpriteMesh;
class SpriteRenderer;
class Transform;
} // namespace engine

namespace game {

// Poses the drawn layers of a pet (or of a costume) just before they are drawn: the animator's
// state, time and cross-fade give the motion, the two squash blend-shape weights deform the grid
// of every layer alike, so the face and the costume squash with the body. It draws nothing
// itself; it sorts before every other renderer so that the layers are drawn in this frame's
// pose. Headless, where nothing is drawn unless a picture is asked for, it costs nothing.
class PombleRig final : public engine::WorldRenderer {
public:
    static constexpr float CanvasPixels = 512.0f;
    static constexpr glm::vec2 FeetPixel{256.0f, 480.0f};
    static constexpr int GridColumns = 6;
    static constexpr int GridRows = 8;
    // Squash of each blend shape at weight 100.
    static constexpr float StandingSquash = 0.65f;
    static constexpr float StandingBulge = 0.7f;
    static constexpr float SittingSquash = 0.9f;
    static constexpr float SittingBulge = 1.0f;

    // A point of the 512 px canvas (origin top-left) in pet units.
    static glm::vec2 CanvasPoint(glm::vec2 pixel);
    static constexpr const char* StandingShapeName = "squishFromTop";
    static constexpr const char* SittingShapeName = "squishFromTopWhileSitting";

    // A new layer object under `parent` whose grid covers the whole canvas, `depth` in front.
    static engine::SpriteMesh& AddCanvasLayer(engine::SceneManager& scenes, engine::Transform& parent,
                                              std::string name, std::string sprite, float depth);
    // The two squash shapes, standing (index 0) and sitting (index 1).
    static void AddSquashShapes(engine::SkinnedMesh& mesh);
    // A rest point squashed by the two blend shapes (weights 0..100).
    static glm::vec2 Squash(glm::vec2 point, float standingWeight, float sittingWeight);

    void Awake() override;
    void Draw(const engine::Camera& camera, engine::Renderer& renderer,
              std::vector<engine::Vertex>& scratch) const override;

    // Layers on the canvas grid, moved with the body.
    std::vector<engine::Handle<engine::SpriteMesh>> layers;
    // The face and extras, on a pet's rig only.
    engine::Handle<engine::SpriteMesh> eyes;
    engine::Handle<engine::SpriteMesh> mouth;
    engine::Handle<engine::SpriteMesh> cheeks;
    engine::Handle<engine::SpriteMesh> tummy; // the rumble marks of a hungry pet
    engine::Handle<engine::SpriteRenderer> tear;
    engine::Handle<engine::SpriteRenderer> zzz;
    engine::Handle<engine::Transform> tongue;
    engine::Handle<engine::Burst> crumbs;
    engine::Handle<engine::Transform> shadow;

private:
    PomblePose CurrentPose() const;
    glm::vec2 Move(glm::vec2 point, const PomblePose& pose) const;
    void DeformLayers(const PomblePose& pose) const;
    void PoseFace(const PomblePose& pose) const;
    void PoseExtras(const PomblePose& pose) const;

    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::SkinnedMesh> skinnedMesh;
    int standingShape = 0;
    int sittingShape = 1;
};

} // namespace game
