#include "engine/anim/MotionCurve.h"

#include <algorithm>
#include <cassert>
#include <glm/common.hpp>

#include "engine/core/Transform.h"

namespace engine {

void MotionCurve::AddKey(float normalizedTime, const glm::vec3& value) {
    const auto after = std::lower_bound(_keys.begin(), _keys.end(), normalizedTime,
                                        [](const Key& key, float time) { return key.time < time; });
    if (after != _keys.end() && after->time == normalizedTime) {
        after->value = value;
        after->orientation = Transform::EulerToQuat(value);
        return;
    }
    _keys.insert(after, Key{normalizedTime, value, Transform::EulerToQuat(value)});
}

MotionCurve::Segment MotionCurve::Find(float normalizedTime) const {
    assert(!_keys.empty());
    if (normalizedTime <= _keys.front().time) {
        return {&_keys.front(), &_keys.front(), 0.0f};
    }
    if (normalizedTime >= _keys.back().time) {
        return {&_keys.back(), &_keys.back(), 0.0f};
    }
    const auto to = std::upper_bound(_keys.begin(), _keys.end(), normalizedTime,
                                     [](float time, const Key& key) { return time < key.time; });
    const Key& from = *(to - 1);
    return {&from, &*to, (normalizedTime - from.time) / (to->time - from.time)};
}

glm::vec3 MotionCurve::Sample(float normalizedTime) const {
    const Segment segment = Find(normalizedTime);
    return glm::mix(segment.from->value, segment.to->value, segment.fraction);
}

glm::quat MotionCurve::SampleRotation(float normalizedTime) const {
    const Segment segment = Find(normalizedTime);
    return glm::slerp(segment.from->orientation, segment.to->orientation, segment.fraction);
}

} // namespace engine
