#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace engine {

// Sprites by name ("ui/button_pink" is art/ui/button_pink.png), kept for the whole process: each
// is measured when first asked for and decoded when first drawn. A missing sprite is logged once
// and then drawn as nothing.
class SpriteLibrary {
public:
    static SpriteLibrary& Shared();

    // Nothing for an unknown name.
    const Sprite* Find(std::string_view name);

private:
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> _sprites; // null: known missing
};

} // namespace engine
