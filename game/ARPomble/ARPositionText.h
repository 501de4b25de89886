#pragma once

#include <glm/vec3.hpp>
#include <string>

namespace game {

// How the AR scenes log where their root stands: "x:0.25 y:0 z:-1.5", each coordinate with up
// to six decimals and no trailing zeros.
struct ARPositionText {
    static std::string Of(const glm::vec3& position);
};

} // namespace game
