#pragma once

#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSystem;

// Plays one clip at a time on its object. Playing again cuts off what it was playing; the sound
// stops when the source is disabled or destroyed.
class AudioSource final : public Component {
public:
    static constexpr const char* DelayedPlayName = "AudioSource.PlayDelayed";

    void SetClip(AudioClipPtr clip) { _clip = std::move(clip); }
    const AudioClipPtr& GetClip() const { return _clip; }
    // 0 to 1; takes effect at once, also on the sound already playing.
    void SetVolume(float volume);
    float GetVolume() const { return _volume; }
    // Playback speed, which also raises or lowers the pitch; read when the clip starts.
    void SetPitch(float pitch) { _pitch = pitch; }
    float GetPitch() const { return _pitch; }
    void SetLoop(bool loop) { _loop = loop; }
    bool GetLoop() const { return _loop; }
    // The mixer parameter the sound goes through ("SoundVol" unless set).
    void SetOutput(std::string mixerParameter) { _output = std::move(mixerParameter); }
    const std::string& GetOutput() const { return _output; }

    void Play();
    // Starts after `seconds` of game time; a Play or Stop before then cancels it.
    void PlayDelayed(float seconds);
    void Stop();
    // Sounding, or about to start after a delay.
    bool IsPlaying() const;
    AudioBackend::VoiceId GetVoice() const { return _voice; }

    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    AudioSystem& Audio() const;
    void StopVoice();

    AudioClipPtr _clip;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _loop = false;
    std::string _output = "SoundVol";
    AudioBackend::VoiceId _voice = 0;
};

} // namespace engine
