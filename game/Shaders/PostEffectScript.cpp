/*
 * Implements a pass-through image effect: the destination becomes a copy of the source.
 */
#include "game/Shaders/PostEffectScript.h"

#include "engine/render/Picture.h"

namespace game {

void PostEffectScript::OnRenderImage(const engine::Picture& source, engine::Picture& destination) const {
    destination.CopyFrom(source);
}

} // namespace game
