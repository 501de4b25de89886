#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioSource;
}

namespace game {

// The maze's effects, read from the "wibbetMaze" part of the sound table.
class WibbetMazeSounds final : public engine::Component {
public:
    static constexpr const char* Section = "wibbetMaze";

    void Awake() override;

    void RunStarted();
    void StarReached();

private:
    void Play(const engine::AudioClipPtr& clip);

    engine::Handle<engine::AudioSource> source;
    engine::AudioClipPtr start, star;
};

} // namespace game
