#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

class AudioClip;

// Where sounds go: the sound device, or nowhere. A voice is one clip playing.
class AudioBackend {
public:
    using VoiceId = std::uint64_t; // 0: no voice

    virtual ~AudioBackend() = default;

    virtual std::string_view GetName() const = 0;
    // Starts the clip from its beginning; 0 when it cannot be played.
    virtual VoiceId Play(const AudioClip& clip, float gain, float pitch, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void StopAll() = 0;
    // Linear loudness, 0 to 1.
    virtual void SetGain(VoiceId voice, float gain) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // Real time passes for the voices (the device keeps its own time and ignores it).
    virtual void Advance(float seconds) {}
};

} // namespace engine
