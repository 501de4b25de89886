#pragma once

namespace engine {

// Where a text sits in its box, or where a layout group gathers its children.
enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0 left, 0.5 centre, 1 right.
constexpr float HorizontalFraction(Alignment alignment) {
    return static_cast<float>(static_cast<int>(alignment) % 3) * 0.5f;
}
// 1 upper, 0.5 middle, 0 lower (y grows upwards).
constexpr float VerticalFraction(Alignment alignment) {
    return 1.0f - static_cast<float>(static_cast<int>(alignment) / 3) * 0.5f;
}

} // namespace engine
