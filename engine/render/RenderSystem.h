#pragma once

#include <filesystem>
#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/FrameSystem.h"
#include "engine/render/Rect.h"
#include "engine/render/Renderer.h"
#include "engine/render/Vertex.h"

namespace engine {

class Camera;
class Renderer;
class WorldRenderer;

// Draws a frame: every enabled camera in order of depth with the world's sprites, then the
// overlay (the UI canvases). A window gives it an output drawn every frame; headless there is
// none, and drawing happens only for a screenshot.
class RenderSystem final : public FrameSystem {
public:
    using Overlay = std::function<void(Renderer&)>;

    void SetOutput(Renderer* output) { _output = output; }
    Renderer* GetOutput() const { return _output; }
    void SetOverlay(Overlay overlay) { _overlay = std::move(overlay); }

    void Render() override;
    void DrawFrame(Renderer& renderer);
    // The current frame drawn off screen, as a PNG (or a JPG by the file's extension).
    bool Screenshot(const std::filesystem::path& file, std::string& error);
    // The off-screen renderer, made on first use; nothing (and `error`) when it cannot be made.
    Renderer* GetOffscreen(std::string& error);
    // Where the world renderers picked by `measured` show on the screen as the camera sees them
    // now, cut to its view; nothing when none of them is seen. The camera's whole pass is drawn
    // nowhere first, as a frame would draw it, so that rigs pose the meshes they move.
    std::optional<Rect> MeasureOnScreen(const Camera& camera,
                                        const std::function<bool(const WorldRenderer&)>& measured);

private:
    struct Drawn {
        const WorldRenderer* renderer;
        float distance;
    };

    void DrawCamera(const Camera& camera, Renderer& renderer);
    // What the camera sees, into `_drawn`, in drawing order.
    void CollectDrawn(const Camera& camera);
    static bool IsOutsideView(const Camera& camera, const glm::vec3& centre, float radius);

    Renderer* _output = nullptr;
    std::unique_ptr<Renderer> _offscreen;
    Overlay _overlay;
    std::vector<Camera*> _cameras;
    std::vector<Drawn> _drawn;
    std::vector<Vertex> _scratch;
};

} // namespace engine
