#pragma once

#include <glm/vec3.hpp>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Rect.h"
#include "engine/render/Vertex.h"

namespace engine {

class Camera;
class Renderer;

// Something drawn in the world by every enabled camera: sprites, billboards, sprite meshes.
// Lower sorting orders draw first; within one order the farther object draws first.
class WorldRenderer : public Component {
public:
    int sortingOrder = 0;

    static const std::vector<WorldRenderer*>& Enabled();

    // The point whose distance from the camera orders objects of one sorting order.
    virtual glm::vec3 GetSortPoint() const;
    // How far from the sort point the drawing may reach, in world units, so that cameras skip
    // what lies outside their view. Unbounded unless a renderer knows better.
    virtual float GetBoundingRadius() const;
    // Draws as seen by the camera. `scratch` is reusable storage for the vertices.
    virtual void Draw(const Camera& camera, Renderer& renderer, std::vector<Vertex>& scratch) const = 0;
    // The screen rectangle around what Draw would show as seen by the camera, not cut to its view;
    // nothing when it would show nothing. Renderers that draw no picture of their own have none.
    virtual std::optional<Rect> GetScreenBounds(const Camera& camera) const;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
