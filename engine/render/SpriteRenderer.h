#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <optional>
#include <string>

#include "engine/render/Color.h"
#include "engine/render/WorldRenderer.h"

namespace engine {

struct Sprite;

// A sprite drawn as a flat quad in the object's x/y plane, or, as a billboard, always facing the
// camera. A zero size takes the sprite's own size at 100 pixels per world unit.
class SpriteRenderer final : public WorldRenderer {
public:
    std::string sprite;
    Color color;
    glm::vec2 size{0.0f};
    glm::vec2 pivot{0.5f, 0.5f};
    bool flipX = false;
    bool flipY = false;
    bool billboard = false;

    // The sprite's size in world units before the object's scale.
    glm::vec2 GetWorldSize() const;
    float GetBoundingRadius() const override;
    void Draw(const Camera& camera, Renderer& renderer, std::vector<Vertex>& scratch) const override;
    std::optional<Rect> GetScreenBounds(const Camera& camera) const override;

private:
    using Corners = std::array<glm::vec2, 4>;

    const Sprite* Resolve() const;
    // The quad's corners on the screen (lower left, lower right, upper right, upper left of the
    // sprite); nothing when a corner lies behind the camera.
    std::optional<Corners> ProjectCorners(const Camera& camera) const;

    mutable const Sprite* _resolved = nullptr;
    mutable std::string _resolvedName;
};

} // namespace engine
