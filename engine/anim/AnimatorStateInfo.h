#pragma once

#include <string>
#include <string_view>

namespace engine {

// What an animator layer is playing, as its queries report it.
struct AnimatorStateInfo {
    std::string name;
    std::string clip;
    // Grows past 1 as a loop repeats (its whole part counts the loops) and past 1 when a once
    // clip has ended and holds its last pose.
    float normalizedTime = 0.0f;
    float length = 0.0f; // seconds
    float speed = 1.0f;
    bool loop = false;

    bool IsName(std::string_view stateName) const { return name == stateName; }
    // A once clip that has reached its end.
    bool HasEnded() const { return !loop && normalizedTime >= 1.0f; }
};

} // namespace engine
