/*
 * Turns sorted keys into a value at any time between them. AddKey keeps the order, stores each
 * value as a quaternion too and prepares the arcs between neighbours; Sample and SampleRotation
 * both ask Find for the surrounding keys and then blend, one the raw vectors, the other the
 * quaternions. The hint belongs to the caller, so several players can share one curve if each
 * keeps its own.
 */
#include "engine/anim/MotionCurve.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <glm/common.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/core/Transform.h"

namespace engine {
namespace {

// What glm::slerp works out from its two ends before it blends.
MotionCurve::Arc ArcBetween(const glm::quat& from, const glm::quat& next) {
    MotionCurve::Arc arc;
    arc.to = next;
    float cosAngle = glm::dot(from, next);
    // A quaternion and its negation are the same rotation, so a negative dot product means the
    // blend would take the long way round; negating the target gives the short one.
    if (cosAngle < 0.0f) {
        arc.to = -next;
        cosAngle = -cosAngle;
    }
    // At a cosine this close to 1 the sine is almost zero, and SampleRotation would divide by it.
    arc.linear = cosAngle > 1.0f - glm::epsilon<float>();
    if (!arc.linear) {
        arc.angle = std::acos(cosAngle);
        arc.sinAngle = std::sin(arc.angle);
    }
    return arc;
}

} // namespace

void MotionCurve::AddKey(float normalizedTime, const glm::vec3& value) {
    const auto after = std::lower_bound(_keys.begin(), _keys.end(), normalizedTime,
                                        [](const Key& key, float time) { return key.time < time; });
    if (after != _keys.end() && after->time == normalizedTime) {
        after->value = value;
        after->orientation = Transform::EulerToQuat(value);
    } else {
        _keys.insert(after, Key{normalizedTime, value, Transform::EulerToQuat(value), {}});
    }
    // A new or changed key alters the arc leading to it as well as the one leaving it, so the arcs
    // are worked out again. The last key's arc stays unused, because Find returns that key as both
    // ends.
    for (std::size_t i = 0; i + 1 < _keys.size(); ++i) {
        _keys[i].toNext = ArcBetween(_keys[i].orientation, _keys[i + 1].orientation);
    }
}

MotionCurve::Segment MotionCurve::Find(float normalizedTime, std::size_t& hint) const {
    assert(!_keys.empty());
    // Most samples fall where the last did: strictly after the first key, so not held there.
    if (hint + 1 < _keys.size() && _keys[hint].time <= normalizedTime &&
        normalizedTime < _keys[hint + 1].time && (hint > 0 || _keys.front().time < normalizedTime)) {
        const Key& from = _keys[hint];
        const Key& to = _keys[hint + 1];
        // Keys never share a time, so the divisor is above zero: between keys at 0.2 and 0.6, a
        // time of 0.3 gives 0.1 / 0.4 = 0.25.
        return {&from, &to, (normalizedTime - from.time) / (to.time - from.time)};
    }
    if (normalizedTime <= _keys.front().time) {
        return {&_keys.front(), &_keys.front(), 0.0f};
    }
    if (normalizedTime >= _keys.back().time) {
        return {&_keys.back(), &_keys.back(), 0.0f};
    }
    // From here on there are two keys or more, and the time lies strictly between the outer two.
    const auto holds = [&](std::size_t from) {
        return from + 1 < _keys.size() && _keys[from].time <= normalizedTime &&
               normalizedTime < _keys[from + 1].time;
    };
    if (!holds(hint)) {
        if (holds(hint + 1)) {
            ++hint;
        } else {
            const auto to = std::upper_bound(_keys.begin(), _keys.end(), normalizedTime,
                                             [](float time, const Key& key) { return time < key.time; });
            // The first key later than the time ends the segment and the one before starts it:
            // with keys at 0, 0.25, 0.5 and 1, a time of 0.6 finds index 3 and sets the hint to 2.
            hint = static_cast<std::size_t>(to - _keys.begin()) - 1;
        }
    }
    const Key& from = _keys[hint];
    const Key& to = _keys[hint + 1];
    return {&from, &to, (normalizedTime - from.time) / (to.time - from.time)};
}

MotionCurve::Segment MotionCurve::Find(float normalizedTime) const {
    std::size_t hint = 0;
    return Find(normalizedTime, hint);
}

glm::vec3 MotionCurve::Sample(float normalizedTime, std::size_t& hint) const {
    const Segment segment = Find(normalizedTime, hint);
    return glm::mix(segment.from->value, segment.to->value, segment.fraction);
}

glm::quat MotionCurve::SampleRotation(float normalizedTime) const {
    std::size_t hint = 0;
    return SampleRotation(normalizedTime, hint);
}

// The same blend as glm::slerp, from the arc worked out when the keys were added.
glm::quat MotionCurve::SampleRotation(float normalizedTime, std::size_t& hint) const {
    const Segment segment = Find(normalizedTime, hint);
    const glm::quat& from = segment.from->orientation;
    if (segment.from == segment.to) {
        return from;
    }
    const Arc& arc = segment.from->toNext;
    const float a = segment.fraction;
    if (arc.linear) {
        return glm::quat(glm::mix(from.w, arc.to.w, a), glm::mix(from.x, arc.to.x, a),
                         glm::mix(from.y, arc.to.y, a), glm::mix(from.z, arc.to.z, a));
    }
    // The angle is measured between quaternions, which is half the turn itself: for a 90 degree
    // turn it is 45 degrees, and halfway both weights are sin 22.5 / sin 45, about 0.54.
    return (std::sin((1.0f - a) * arc.angle) * from + std::sin(a * arc.angle) * arc.to) / arc.sinAngle;
}

} // namespace engine
