#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioSource;
}

namespace game {

// The jump game's effects, read from the "wibbetJump" part of the sound table.
class WibbetJumpSounds final : public engine::Component {
public:
    static constexpr const char* Section = "wibbetJump";

    void Awake() override;

    void Bounce();
    void Spring();
    void PowerUp();
    void Fall();

private:
    void LoadClips();
    void Play(const engine::AudioClipPtr& clip);

    engine::Handle<engine::AudioSource> source;
    engine::AudioClipPtr bounce, spring, powerUp, fall;
};

} // namespace game
