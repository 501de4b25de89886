#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Ray.h"
#include "engine/render/Color.h"
#include "engine/render/Rect.h"

namespace engine {

// Sees the world from its object along the object's +z axis. Screen points are in the logical
// screen's units (origin bottom-left, y up); a screen point's z is its distance in front of the
// camera along the view axis. Enabled cameras draw in order of depth.
class Camera final : public Component {
public:
    static constexpr const char* MainCameraTag = "MainCamera";

    float fieldOfView = 60.0f; // vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5.0f; // half the view's height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;
    Rect viewport{0.0f, 0.0f, 1.0f, 1.0f}; // normalised part of the screen
    bool clearWithColor = true;
    Color backgroundColor = Color::FromHex("#FFF6E5");

    // The first enabled camera tagged "MainCamera"; nothing when there is none.
    static Camera* Main();
    // Every enabled camera in order of depth (then creation).
    static const std::vector<Camera*>& Enabled();

    Rect GetPixelRect() const;
    float GetAspect() const;
    glm::mat4 GetWorldToCameraMatrix() const;

    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewportPoint) const;
    Ray ScreenPointToRay(glm::vec2 screen) const;
    Ray ViewportPointToRay(glm::vec2 viewportPoint) const;

    // Camera space (x right, y up, z forward) to a viewport point with z = depth, and back.
    glm::vec3 CameraToViewport(const glm::vec3& cameraPoint) const;
    glm::vec3 ViewportToCamera(const glm::vec3& viewportPoint) const;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
