/*
 * Converts vectors, quaternions and placements between the two libraries by copying components,
 * with no change of axes or units.
 */
#pragma once

// Conversions between glm and Bullet values, for the engine's physics sources only.

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine::bullet {

inline btVector3 ToBullet(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}

inline btQuaternion ToBullet(const glm::quat& q) {
    // Bullet takes w last, while glm's constructor takes it first, as the way back shows.
    return {q.x, q.y, q.z, q.w};
}

inline btTransform ToBullet(const glm::vec3& position, const glm::quat& rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

inline glm::vec3 ToGlm(const btVector3& v) {
    // Bullet's scalar may be double, which could not be narrowed inside braces without the casts.
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}

inline glm::quat ToGlm(const btQuaternion& q) {
    return {static_cast<float>(q.w()), static_cast<float>(q.x()), static_cast<float>(q.y()),
            static_cast<float>(q.z())};
}

} // namespace engine::bullet
