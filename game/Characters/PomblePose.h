#pragma once

#include <glm/vec2.hpp>

namespace game {

enum class PombleEyes { Open, Happy, Sad, Tired, Wide, Wink, Closed };
enum class PombleMouth { Smile, Grin, Frown, Small, Open, Chew, Tongue, Wobbly, Drowsy, Lick };

// How the drawn pet stands at one moment: its body's motion about the feet and its face. Points
// are in pet units: the 512 px canvas is one unit wide, the feet at the origin, y up.
struct PomblePose {
    glm::vec2 offset{0.0f}; // of the feet
    float stretch = 1.0f;   // vertical scale about the feet
    float widen = 1.0f;     // horizontal scale
    float lean = 0.0f;      // degrees about the feet, positive to the viewer's left
    float shear = 0.0f;     // sideways shift of the top per unit of height
    float sit = 0.0f;       // 0 standing .. 1 sitting: lower and wider
    PombleEyes eyes = PombleEyes::Open;
    PombleMouth mouth = PombleMouth::Smile;
    bool blush = true;
    float tear = -1.0f;   // phase 0..1 of a falling tear; below 0 none
    float zzz = -1.0f;    // phase 0..1 of the rising z's; below 0 none
    float crumbs = -1.0f; // phase 0..1 of a crumb burst; below 0 none
    float rumble = 0.0f;  // 0..1: how plainly the hungry tummy's rumble marks show

    // Numbers blended by weight (0 = a, 1 = b); the face and extras of the nearer end.
    static PomblePose Mix(const PomblePose& a, const PomblePose& b, float weight);
    // A rest point moved by the pose.
    glm::vec2 Apply(glm::vec2 point) const;
    // How high the feet are off the ground, for the shadow.
    float Height() const { return offset.y > 0.0f ? offset.y : 0.0f; }
};

} // namespace game
