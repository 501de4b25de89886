#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioSource;
}

namespace game {

// The squish game's effects, read from the "squishAPomble" part of the sound table.
class SquishAPombleSounds final : public engine::Component {
public:
    static constexpr const char* Section = "squishAPomble";

    void Awake() override;

    void Pop();
    void Squish();
    void Baddy();
    void LevelUp();

private:
    void LoadClips();
    void Play(const engine::AudioClipPtr& clip);

    engine::Handle<engine::AudioSource> source;
    engine::AudioClipPtr pop, squish, baddy, levelUp;
};

} // namespace game
