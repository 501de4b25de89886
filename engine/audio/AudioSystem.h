#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/app/FrameSystem.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

class Log;
class Time;

// The game's sound: the mixer, the clips loaded so far, and the voices playing on the backend.
// A voice's loudness is its source's volume times its mixer parameter, brought up to date at the
// end of a frame in which the mixer changed, so that switching a channel off silences what
// already plays.
class AudioSystem final : public FrameSystem {
public:
    using VoiceId = AudioBackend::VoiceId;

    // With `wantDevice` the sound device is opened; without one (headless, or no device found)
    // sound runs on the null backend, which plays silently.
    AudioSystem(const Time& time, Log& log, bool wantDevice);
    // A system on the given backend.
    AudioSystem(const Time& time, Log& log, std::unique_ptr<AudioBackend> backend);
    ~AudioSystem() override;

    AudioMixer& GetMixer() { return _mixer; }
    const AudioMixer& GetMixer() const { return _mixer; }
    AudioBackend& GetBackend() { return *_backend; }
    const AudioBackend& GetBackend() const { return *_backend; }

    // A clip by its path under the assets; loaded once, nullptr (logged once) when it cannot be.
    AudioClipPtr LoadClip(std::string_view relativePath);

    VoiceId Play(const AudioClip& clip, float volume, float pitch, bool loop, std::string_view output);
    void SetVolume(VoiceId voice, float volume);
    void Stop(VoiceId voice);
    bool IsPlaying(VoiceId voice) const;

    void EndFrame() override;
    void OnQuit() override;

private:
    struct Routing {
        float volume;
        std::string output;
    };

    float GainOf(const Routing& routing) const;

    const Time& _time;
    Log& _log;
    AudioMixer _mixer;
    std::unique_ptr<AudioBackend> _backend;
    std::map<std::string, AudioClipPtr, std::less<>> _clips;
    std::map<VoiceId, Routing> _voices;
    std::uint64_t _mixerChangesApplied = 0;
};

} // namespace engine
