#pragma once

#include "engine/core/Component.h"

namespace game {

// Runs the camera that looks away from the player (the first one, where none does) behind the AR
// view while the scene lives. With no camera to run, the mode is refused: back to the home.
class ARCameraFeed final : public engine::Component {
public:
    void Start() override;
    void OnDestroy() override;

private:
    int BackCamera() const;
};

} // namespace game
