/*
 * Maps voice ids onto SDL_mixer channels and keeps the converted samples of each file, plus a
 * resampled copy per file and pitch, until the backend is destroyed. Play gets its samples from
 * ChunkFor, which calls Load and, for another pitch, Resample; it then starts a free channel and
 * records the id in _channelVoice. Later calls find the channel through ChannelOf and do nothing
 * when the id is no longer there. Resample reads the samples as 16-bit stereo, the format that
 * Open fixes.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr int DeviceRate = 44100;
constexpr int DeviceBufferFrames = 1024;

int MixerVolume(float gain) {
    // Gain 0.5 becomes half of MIX_MAX_VOLUME; the clamp keeps a negative gain from reaching
    // Mix_Volume, which takes -1 as a query.
    return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// SDL_mixer converts a file to the device's format in a buffer four times the samples it ends
// with (room for the conversion's steps) and keeps all of it: only the samples are kept here.
void ShrinkToSamples(Mix_Chunk& chunk) {
    // A chunk that does not own its buffer must not have it reallocated.
    if (chunk.allocated == 0 || chunk.alen == 0) {
        return;
    }
    // When the reallocation fails the old buffer is still valid, so the chunk simply stays large.
    if (auto* samples = static_cast<Uint8*>(SDL_realloc(chunk.abuf, chunk.alen))) {
        chunk.abuf = samples;
    }
}

} // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(Log& log, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // No format changes allowed: SDL converts, so the chunks are always 16-bit stereo.
    if (Mix_OpenAudioDevice(DeviceRate, AUDIO_S16SYS, 2, DeviceBufferFrames, nullptr, 0) != 0) {
        error = Mix_GetError();
        // Undoes the successful init above, since no backend exists whose destructor would do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(ChannelCount);
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(log));
}

SdlAudioBackend::SdlAudioBackend(Log& log)
    : _log(log)
    , _channelVoice(ChannelCount, 0) {}

SdlAudioBackend::~SdlAudioBackend() {
    // Playback ends before the samples are freed, and the chunks are freed before the device is
    // closed.
    Mix_HaltChannel(-1);
    for (auto& [key, chunk] : _pitched) {
        Mix_FreeChunk(chunk);
    }
    for (auto& [file, chunk] : _chunks) {
        if (chunk != nullptr) {
            Mix_FreeChunk(chunk);
        }
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioBackend::Load(const AudioClip& clip) {
    const std::string file = clip.GetFile().string();
    if (const auto found = _chunks.find(file); found != _chunks.end()) {
        return found->second;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (chunk == nullptr) {
        _log.Warn("[audio] cannot load " + file + ": " + Mix_GetError());
    } else {
        ShrinkToSamples(*chunk);
    }
    // A failure is kept as nullptr, so a broken file is read and logged only once.
    _chunks[file] = chunk;
    return chunk;
}

Mix_Chunk* SdlAudioBackend::ChunkFor(const AudioClip& clip, float pitch) {
    Mix_Chunk* chunk = Load(clip);
    // Pitches are rounded to hundredths so that close values share one copy: 1.004 plays the
    // original and 1.257 uses the copy for 1.26. A pitch that rounds to zero or below also plays
    // the original.
    const int hundredths = static_cast<int>(std::lround(pitch * 100.0f));
    if (chunk == nullptr || hundredths == 100 || hundredths <= 0) {
        return chunk;
    }
    const auto key = std::make_pair(clip.GetFile().string(), hundredths);
    if (const auto found = _pitched.find(key); found != _pitched.end()) {
        return found->second;
    }
    Mix_Chunk* pitched = Resample(*chunk, static_cast<float>(hundredths) / 100.0f);
    _pitched[key] = pitched;
    return pitched;
}

// Plays the samples faster or slower (linear interpolation), which raises or lowers the pitch.
Mix_Chunk* SdlAudioBackend::Resample(const Mix_Chunk& source, float pitch) const {
    const auto* in = reinterpret_cast<const Sint16*>(source.abuf);
    const std::size_t inFrames = source.alen / (sizeof(Sint16) * _deviceChannels);
    // Pitch 2 halves the number of frames, 1000 becoming 500; pitch 0.5 doubles it.
    const auto outFrames = static_cast<std::size_t>(static_cast<double>(inFrames) / pitch);
    const std::size_t bytes = outFrames * sizeof(Sint16) * _deviceChannels;
    // Mix_FreeChunk releases the samples and the chunk with SDL's own free, so both come from
    // SDL_malloc.
    auto* out = static_cast<Sint16*>(SDL_malloc(std::max<std::size_t>(bytes, 1)));
    for (std::size_t frame = 0; frame < outFrames; ++frame) {
        const double position = static_cast<double>(frame) * pitch;
        // At pitch 1.5, output frame 1 lies at position 1.5, halfway between input frames 1 and 2.
        // Both indexes stop at the last frame; an empty source gives no output frames, so inFrames
        // - 1 is not used then.
        const auto first = std::min(static_cast<std::size_t>(position), inFrames - 1);
        const std::size_t second = std::min(first + 1, inFrames - 1);
        const double weight = position - static_cast<double>(first);
        for (int channel = 0; channel < _deviceChannels; ++channel) {
            const double a = in[first * _deviceChannels + channel];
            const double b = in[second * _deviceChannels + channel];
            out[frame * _deviceChannels + channel] = static_cast<Sint16>(a + (b - a) * weight);
        }
    }
    auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    // Marks the buffer as owned by the chunk, so that Mix_FreeChunk frees it too.
    chunk->allocated = 1;
    chunk->abuf = reinterpret_cast<Uint8*>(out);
    chunk->alen = static_cast<Uint32>(bytes);
    chunk->volume = MIX_MAX_VOLUME;
    return chunk;
}

AudioBackend::VoiceId SdlAudioBackend::Play(const AudioClip& clip, float gain, float pitch, bool loop) {
    Mix_Chunk* chunk = ChunkFor(clip, pitch);
    if (chunk == nullptr || chunk->alen == 0) {
        return 0;
    }
    // The first -1 asks for any free channel; as the loop count, -1 repeats without end and 0
    // plays once.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= ChannelCount) {
        _log.Write(std::string("[audio] no free channel for ") + clip.GetName());
        return 0;
    }
    // A channel keeps the volume of its previous sound, so it is set on each start, once the
    // channel is known.
    Mix_Volume(channel, MixerVolume(gain));
    const VoiceId voice = _nextVoice++;
    // Replaces the id of a clip that ended here by itself, so that the old id can no longer stop
    // or change the new sound.
    _channelVoice[channel] = voice;
    return voice;
}

int SdlAudioBackend::ChannelOf(VoiceId voice) const {
    // 0 marks an unused channel in the table, so searching for it would match one.
    if (voice == 0) {
        return -1;
    }
    const auto found = std::find(_channelVoice.begin(), _channelVoice.end(), voice);
    return found != _channelVoice.end() ? static_cast<int>(found - _channelVoice.begin()) : -1;
}

void SdlAudioBackend::Stop(VoiceId voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) {
        Mix_HaltChannel(channel);
        _channelVoice[channel] = 0;
    }
}

void SdlAudioBackend::StopAll() {
    Mix_HaltChannel(-1);
    std::fill(_channelVoice.begin(), _channelVoice.end(), 0);
}

void SdlAudioBackend::SetGain(VoiceId voice, float gain) {
    if (const int channel = ChannelOf(voice); channel >= 0) {
        Mix_Volume(channel, MixerVolume(gain));
    }
}

bool SdlAudioBackend::IsPlaying(VoiceId voice) const {
    const int channel = ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

} // namespace engine
