#pragma once

namespace engine {

// The logical portrait screen every scene is laid out on: origin bottom-left, y up. Windows of
// any size show it letterboxed.
struct Screen {
    static constexpr int Width = 1080;
    static constexpr int Height = 1920;
};

} // namespace engine
