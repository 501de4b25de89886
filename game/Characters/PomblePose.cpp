/*
 * Blends two poses for a cross-fade and moves rest points by a pose.
 */
#include "game/Characters/PomblePose.h"

#include <cmath>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

namespace game {
namespace {

// A sitting pet is this much lower and wider.
constexpr float SitLower = 0.14f;
constexpr float SitWider = 0.1f;

} // namespace

// Face, tear, z's, crumbs and rumble switch at weight 0.5 instead of blending; mixing a hidden -1
// with a running phase would give a false one.
PomblePose PomblePose::Mix(const PomblePose& a, const PomblePose& b, float weight) {
    PomblePose mixed = weight < 0.5f ? a : b;
    mixed.offset = glm::mix(a.offset, b.offset, weight);
    mixed.stretch = glm::mix(a.stretch, b.stretch, weight);
    mixed.widen = glm::mix(a.widen, b.widen, weight);
    mixed.lean = glm::mix(a.lean, b.lean, weight);
    mixed.shear = glm::mix(a.shear, b.shear, weight);
    mixed.sit = glm::mix(a.sit, b.sit, weight);
    return mixed;
}

// The order is scale, shear, rotate, offset, which keeps the feet as pivot. Sitting fully turns
// (0.5, 1) into (0.55, 0.86).
glm::vec2 PomblePose::Apply(glm::vec2 point) const {
    const float y = point.y * stretch * (1.0f - SitLower * sit);
    const float x = point.x * widen * (1.0f + SitWider * sit) + shear * y;
    const float angle = glm::radians(lean);
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return glm::vec2(x * c - y * s, x * s + y * c) + offset;
}

} // namespace game
