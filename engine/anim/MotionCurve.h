#pragma once

#include <cstddef>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace engine {

// A path of vectors keyed at normalised times of a clip (0 = start, 1 = end), sampled linearly
// between keys and held at the first and last key outside them.
class MotionCurve {
public:
    // The turn from one key's orientation to the next key's along the shorter arc, worked out
    // once so that sampling a rotation takes no inverse cosine.
    struct Arc {
        glm::quat to{1.0f, 0.0f, 0.0f, 0.0f}; // the next orientation, negated when that is shorter
        float angle = 0.0f;
        float sinAngle = 0.0f;
        bool linear = true; // too small a turn to divide by its sine: blended component-wise
    };
    struct Key {
        float time = 0.0f;
        glm::vec3 value{0.0f};
        // The value read as Euler angles in degrees, for rotation curves.
        glm::quat orientation{1.0f, 0.0f, 0.0f, 0.0f};
        Arc toNext;
    };
    // The two keys around a time and how far between them it lies (0 at `from`, 1 at `to`).
    struct Segment {
        const Key* from = nullptr;
        const Key* to = nullptr;
        float fraction = 0.0f;
    };

    // Keeps the keys sorted by time; a key at a time already keyed replaces it.
    void AddKey(float normalizedTime, const glm::vec3& value);
    bool IsEmpty() const { return _keys.empty(); }
    const std::vector<Key>& GetKeys() const { return _keys; }

    // Only on a curve with keys. `hint` is where a sample fell last (any value to start with): a
    // time in that segment or the next is found without a search, as a playing clip's times are.
    Segment Find(float normalizedTime, std::size_t& hint) const;
    Segment Find(float normalizedTime) const;
    glm::vec3 Sample(float normalizedTime, std::size_t& hint) const;
    // The keys taken as Euler angles (degrees), blended along the shorter arc.
    glm::quat SampleRotation(float normalizedTime, std::size_t& hint) const;
    glm::quat SampleRotation(float normalizedTime) const;

private:
    std::vector<Key> _keys;
};

} // namespace engine
