#pragma once

#include "engine/core/Component.h"

namespace engine {
class Picture;
}

namespace game {

// The camera's image effect: it hands the rendered picture on unchanged.
class PostEffectScript final : public engine::Component {
public:
    void OnRenderImage(const engine::Picture& source, engine::Picture& destination) const;
};

} // namespace game
