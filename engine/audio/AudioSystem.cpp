/*
 * Sits between the sources and one backend: Play hands a clip over with its combined gain and
 * remembers the volume and mixer parameter under the returned voice id, so that the gain can be
 * computed again later. SetVolume does that at once, while a mixer change waits for EndFrame,
 * which also forgets the voices that have ended. The backend is chosen once, at construction, and
 * a missing device falls back to the silent one.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/app/Application.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

std::unique_ptr<AudioBackend> OpenBackend(Log& log, bool wantDevice) {
    if (!wantDevice) {
        log.Write("[audio] headless: sound plays silently");
        return std::make_unique<NullAudioBackend>();
    }
    std::string error;
    if (auto device = SdlAudioBackend::Open(log, error)) {
        return device;
    }
    log.Warn("[audio] no sound device (" + error + "): the game plays silently");
    return std::make_unique<NullAudioBackend>();
}

} // namespace

AudioSystem::AudioSystem(const Time& time, Log& log, bool wantDevice)
    : AudioSystem(time, log, OpenBackend(log, wantDevice)) {}

AudioSystem::AudioSystem(const Time& time, Log& log, std::unique_ptr<AudioBackend> backend)
    : _time(time)
    , _log(log)
    , _backend(std::move(backend)) {}

AudioSystem::~AudioSystem() {
    _backend->StopAll();
}

AudioClipPtr AudioSystem::LoadClip(std::string_view relativePath) {
    if (const auto found = _clips.find(relativePath); found != _clips.end()) {
        return found->second;
    }
    AudioClipPtr clip = AudioClip::Load(Application::AssetPath(std::filesystem::path(relativePath)),
                                        std::string(relativePath), _log);
    // A failed load is stored as well: the nullptr is found next time and the file is not tried
    // again.
    _clips.emplace(std::string(relativePath), clip);
    return clip;
}

float AudioSystem::GainOf(const Routing& routing) const {
    // Both factors are linear: volume 0.5 through a parameter at -20 dB gives 0.5 * 0.1 = 0.05.
    return routing.volume * _mixer.GetGain(routing.output);
}

AudioSystem::VoiceId AudioSystem::Play(const AudioClip& clip, float volume, float pitch, bool loop,
                                       std::string_view output) {
    Routing routing{volume, std::string(output)};
    const VoiceId voice = _backend->Play(clip, GainOf(routing), pitch, loop);
    // 0 means that the backend started nothing, so there is no voice to route.
    if (voice != 0) {
        _voices.emplace(voice, std::move(routing));
    }
    return voice;
}

void AudioSystem::SetVolume(VoiceId voice, float volume) {
    if (const auto found = _voices.find(voice); found != _voices.end()) {
        found->second.volume = volume;
        _backend->SetGain(voice, GainOf(found->second));
    }
}

void AudioSystem::Stop(VoiceId voice) {
    _backend->Stop(voice);
    _voices.erase(voice);
}

bool AudioSystem::IsPlaying(VoiceId voice) const {
    return voice != 0 && _backend->IsPlaying(voice);
}

void AudioSystem::EndFrame() {
    // Time moves first, so that a voice the null backend finishes in this frame is also dropped by
    // the loop below.
    _backend->Advance(_time.UnscaledDeltaTime());
    const bool mixerChanged = _mixer.GetChangeCount() != _mixerChangesApplied;
    _mixerChangesApplied = _mixer.GetChangeCount();
    for (auto it = _voices.begin(); it != _voices.end();) {
        if (_backend->IsPlaying(it->first)) {
            if (mixerChanged) {
                _backend->SetGain(it->first, GainOf(it->second));
            }
            ++it;
        } else {
            it = _voices.erase(it);
        }
    }
}

void AudioSystem::OnQuit() {
    _backend->StopAll();
    _voices.clear();
}

} // namespace engine
