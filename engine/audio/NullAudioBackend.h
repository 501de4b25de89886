#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Plays nothing, but keeps track of what would be heard and for how long, so that headless
// runs behave as with a device and tests can see what played.
class NullAudioBackend final : public AudioBackend {
public:
    static constexpr std::size_t MaxKeptStarts = 10000;

    struct Voice {
        std::string clip;
        float length = 0.0f; // seconds at the voice's pitch
        float gain = 0.0f;
        float pitch = 1.0f;
        bool loop = false;
        float elapsed = 0.0f;
    };
    struct Started {
        std::string clip;
        float pitch = 1.0f;
        bool loop = false;
    };

    std::string_view GetName() const override { return "null"; }
    VoiceId Play(const AudioClip& clip, float gain, float pitch, bool loop) override;
    void Stop(VoiceId voice) override;
    void StopAll() override;
    void SetGain(VoiceId voice, float gain) override;
    bool IsPlaying(VoiceId voice) const override;
    void Advance(float seconds) override;

    // The voices still sounding, and the clips started so far (the latest MaxKeptStarts),
    // oldest first.
    const std::map<VoiceId, Voice>& GetVoices() const { return _voices; }
    const Voice* FindVoice(VoiceId voice) const;
    const std::deque<Started>& GetStarted() const { return _started; }
    void ClearStarted() { _started.clear(); }

private:
    std::map<VoiceId, Voice> _voices;
    std::deque<Started> _started;
    VoiceId _nextVoice = 1;
};

} // namespace engine
