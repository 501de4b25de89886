#pragma once

#include <string>
#include <vector>

#include "engine/anim/MotionCurve.h"

namespace engine {

// One state of an animator table: the clip it plays and how.
struct AnimatorState {
    // A named event that the clip fires when its time passes `normalizedTime` (0..1).
    struct Event {
        float normalizedTime = 0.0f;
        std::string name;
    };

    std::string name;
    std::string clip;          // the clip's name; the state's own name when the table gives none
    float length = 0.0f;       // seconds of the clip at speed 1
    bool loop = false;         // a once clip holds its last pose when it ends
    float speed = 1.0f;        // multiplies the animator's speed
    std::vector<Event> events; // sorted by time
    MotionCurve position;      // local positions of the animator's object, when the clip moves it
    MotionCurve rotation;      // local Euler angles in degrees, when the clip turns it

    bool HasMotion() const { return !position.IsEmpty() || !rotation.IsEmpty(); }
};

} // namespace engine
