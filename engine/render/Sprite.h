#pragma once

#include <string>

#include "engine/render/Picture.h"

namespace engine {

// A named picture from the art folder.
struct Sprite {
    std::string name;
    std::unique_ptr<Picture> picture;
    // World size of one pixel when a sprite renderer takes the sprite's own size.
    static constexpr float PixelsPerUnit = 100.0f;

    int Width() const { return picture->Width(); }
    int Height() const { return picture->Height(); }
};

} // namespace engine
