/*
 * Formats a position for the log, printing each coordinate with fixed decimals and then trimming
 * it.
 */
#include "game/ARPomble/ARPositionText.h"

#include <cstdio>

namespace game {
namespace {

std::string Coordinate(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", static_cast<double>(value));
    std::string written(text);
    // 0.250000 becomes 0.25, while 3.000000 becomes "3." and loses its point next.
    written.erase(written.find_last_not_of('0') + 1);
    if (written.back() == '.') {
        written.pop_back();
    }
    // A tiny negative such as -0.0000001 rounds to "-0".
    return written == "-0" ? "0" : written;
}

} // namespace

std::string ARPositionText::Of(const glm::vec3& position) {
    return "x:" + Coordinate(position.x) + " y:" + Coordinate(position.y) + " z:" + Coordinate(position.z);
}

} // namespace game
