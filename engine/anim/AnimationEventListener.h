#pragma once

#include <string_view>

namespace engine {

// Implemented by components that react to the events an animator's clips fire. The animator
// calls the listeners of its own object, or those of the nearest parent that has any.
class AnimationEventListener {
public:
    virtual void OnAnimationEvent(std::string_view eventName) = 0;

protected:
    ~AnimationEventListener() = default;
};

} // namespace engine
