#pragma once

namespace game {

// The walls a shot flies between, in the frame of the grid layout's CellPosition.
struct BubblesField {
    // Inner faces of the side walls and the underside of the top wall.
    float leftWallX = 0.0f;
    float rightWallX = 0.0f;
    float topWallY = 0.0f;
    // The flying bubble's collider.
    float shotRadius = 0.0f;
    // How near the shot's centre comes to a grid bubble's centre when they touch.
    float contactDistance = 0.0f;
};

} // namespace game
