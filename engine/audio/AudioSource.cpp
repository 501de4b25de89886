/*
 * Turns play and stop requests into one voice id held from the audio system, 0 meaning none, and
 * one delayed call known by its name.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/audio/AudioSystem.h"

namespace engine {

AudioSystem& AudioSource::Audio() const {
    return App().GetAudio();
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    if (_voice != 0) {
        Audio().SetVolume(_voice, _volume);
    }
}

void AudioSource::Play() {
    CancelInvoke(DelayedPlayName);
    StopVoice();
    if (_clip) {
        _voice = Audio().Play(*_clip, _volume, _pitch, _loop, _output);
    }
}

void AudioSource::PlayDelayed(float seconds) {
    StopVoice();
    Invoke(DelayedPlayName, seconds, [this] { Play(); });
}

void AudioSource::Stop() {
    CancelInvoke(DelayedPlayName);
    StopVoice();
}

void AudioSource::StopVoice() {
    if (_voice != 0) {
        Audio().Stop(_voice);
        _voice = 0;
    }
}

bool AudioSource::IsPlaying() const {
    // The id stays set after a clip ends by itself, so the audio system is asked instead of
    // comparing _voice with 0.
    return Audio().IsPlaying(_voice) || IsInvoking(DelayedPlayName);
}

} // namespace engine
