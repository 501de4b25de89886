#pragma once

namespace engine {
class Application;
}

namespace game {

// Whether this machine can run the camera modes: a camera, or the test picture, is there. The
// home offers the AR button only then.
struct ARSupport {
    static bool IsAvailable(engine::Application& app);
};

} // namespace game
