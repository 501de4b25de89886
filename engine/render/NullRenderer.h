#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// Draws nowhere: for passes that only need what drawing does to the drawn (a rig poses its meshes
// when drawn), not the picture.
class NullRenderer final : public Renderer {
public:
    void Begin() override {}
    void FillRect(const Rect&, const Color&) override {}
    void SetClip(const std::optional<Rect>&) override {}
    void DrawTriangles(const Picture*, std::span<const Vertex>, std::span<const int>) override {}
    void End() override {}
    bool SaveFrame(const std::filesystem::path&, std::string& error) override {
        error = "there is no frame to save";
        return false;
    }
};

} // namespace engine
