#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

class Log;

// The sound device through SDL_mixer. Every voice, music included, is a mixer channel, so that
// two music tunes can cross-fade.
class SdlAudioBackend final : public AudioBackend {
public:
    // Opens the device; nullptr and `error` filled when there is none.
    static std::unique_ptr<SdlAudioBackend> Open(Log& log, std::string& error);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    std::string_view GetName() const override { return "SDL_mixer"; }
    VoiceId Play(const AudioClip& clip, float gain, float pitch, bool loop) override;
    void Stop(VoiceId voice) override;
    void StopAll() override;
    void SetGain(VoiceId voice, float gain) override;
    bool IsPlaying(VoiceId voice) const override;

private:
    static constexpr int ChannelCount = 32;

    explicit SdlAudioBackend(Log& log);
    // The clip's samples in the device's format, changed in speed for a pitch other than 1.
    Mix_Chunk* ChunkFor(const AudioClip& clip, float pitch);
    Mix_Chunk* Load(const AudioClip& clip);
    Mix_Chunk* Resample(const Mix_Chunk& source, float pitch) const;
    int ChannelOf(VoiceId voice) const;

    Log& _log;
    int _deviceChannels = 2;
    // by file, and by file and pitch in hundredths; nullptr for a file that failed to load
    std::map<std::string, Mix_Chunk*> _chunks;
    std::map<std::pair<std::string, int>, Mix_Chunk*> _pitched;
    std::vector<VoiceId> _channelVoice; // the voice on each channel, 0 for none
    VoiceId _nextVoice = 1;
};

} // namespace engine
