/*
 * Simulates playback with a table of voices: Play works out how long the clip would sound, Advance
 * adds the elapsed time and removes finished voices, and the queries read the table. Without
 * Advance no voice ends by itself.
 */
#include "engine/audio/NullAudioBackend.h"

#include "engine/audio/AudioClip.h"

namespace engine {

AudioBackend::VoiceId NullAudioBackend::Play(const AudioClip& clip, float gain, float pitch, bool loop) {
    const VoiceId id = _nextVoice++;
    // A pitch of zero or less counts as normal speed, which keeps the division valid. A clip of 3
    // seconds at pitch 1.5 lasts 2 seconds.
    const float speed = pitch > 0.0f ? pitch : 1.0f;
    _voices[id] = Voice{clip.GetName(), clip.GetLength() / speed, gain, pitch, loop, 0.0f};
    _started.push_back(Started{clip.GetName(), pitch, loop});
    // One start is added per call, so removing one is enough to hold the limit.
    if (_started.size() > MaxKeptStarts) {
        _started.pop_front();
    }
    return id;
}

void NullAudioBackend::Stop(VoiceId voice) {
    _voices.erase(voice);
}

void NullAudioBackend::StopAll() {
    _voices.clear();
}

void NullAudioBackend::SetGain(VoiceId voice, float gain) {
    if (const auto found = _voices.find(voice); found != _voices.end()) {
        found->second.gain = gain;
    }
}

bool NullAudioBackend::IsPlaying(VoiceId voice) const {
    const Voice* found = FindVoice(voice);
    return found != nullptr && (found->loop || found->elapsed < found->length);
}

const NullAudioBackend::Voice* NullAudioBackend::FindVoice(VoiceId voice) const {
    const auto found = _voices.find(voice);
    return found != _voices.end() ? &found->second : nullptr;
}

void NullAudioBackend::Advance(float seconds) {
    for (auto it = _voices.begin(); it != _voices.end();) {
        Voice& voice = it->second;
        voice.elapsed += seconds;
        if (!voice.loop && voice.elapsed >= voice.length) {
            it = _voices.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
