/*
 * Keeps a running time for each named clip and moves the playing ones on once per frame. Play
 * stops every clip and then starts the one asked for, LateUpdate advances whatever is playing by
 * the frame's delta, and each new time goes through SetTime, which keeps it inside the clip. A
 * clip that reaches the end it is heading for clears its own playing flag, so no caller has to
 * stop it.
 */
#include "engine/anim/LegacyAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"

namespace engine {

void LegacyAnimation::ClipState::SetTime(float seconds) {
    if (_wrap == WrapMode::Loop && _length > 0.0f) {
        // Floor rounds down below zero too, so a loop played backwards wraps as well: with length
        // 2, a time of -0.5 gives -0.5 - (-1) * 2 = 1.5.
        _time = seconds - std::floor(seconds / _length) * _length;
    } else {
        _time = std::clamp(seconds, 0.0f, _length);
    }
}

bool LegacyAnimation::ClipState::IsAtEnd() const {
    if (_wrap == WrapMode::Loop) {
        // A loop without length has nothing to run through and counts as ended, so Play does not
        // mark it as playing.
        return _length <= 0.0f;
    }
    return _speed >= 0.0f ? _time >= _length : _time <= 0.0f;
}

void LegacyAnimation::ClipState::Advance(float seconds) {
    if (!_playing) {
        return;
    }
    // SetTime clamps a once clip exactly onto 0 or its length, so the end test below already holds
    // in the step that overshoots.
    SetTime(_time + seconds * _speed);
    if (IsAtEnd()) {
        _playing = false;
    }
}

LegacyAnimation::ClipState& LegacyAnimation::AddClip(std::string name, float lengthSeconds, WrapMode wrap) {
    // Adding a name again resets the clip in place: time, speed and playing flag start over, but
    // references to it and its place in the order, which decides the default clip, stay.
    if (ClipState* existing = GetState(name)) {
        *existing = ClipState(std::move(name), lengthSeconds, wrap);
        return *existing;
    }
    _clips.emplace_back(std::move(name), lengthSeconds, wrap);
    return _clips.back();
}

LegacyAnimation::ClipState* LegacyAnimation::GetState(std::string_view name) {
    const auto found =
        std::find_if(_clips.begin(), _clips.end(), [&](const ClipState& c) { return c._name == name; });
    return found != _clips.end() ? &*found : nullptr;
}

const LegacyAnimation::ClipState* LegacyAnimation::GetState(std::string_view name) const {
    return const_cast<LegacyAnimation*>(this)->GetState(name);
}

bool LegacyAnimation::Play(std::string_view name) {
    ClipState* clip = GetState(name);
    if (clip == nullptr) {
        App().GetLog().Write("[LegacyAnimation] " + GetGameObject().GetName() + ": no clip \"" +
                             std::string(name) + "\"");
        return false;
    }
    for (ClipState& other : _clips) {
        other._playing = false;
    }
    // A once clip resting at its end stays stopped although the call returns true; its time must
    // be set back or its speed reversed first.
    clip->_playing = !clip->IsAtEnd();
    return true;
}

bool LegacyAnimation::Play() {
    if (_clips.empty()) {
        App().GetLog().Write("[LegacyAnimation] " + GetGameObject().GetName() + ": no clips");
        return false;
    }
    return Play(_clips.front()._name);
}

void LegacyAnimation::Stop() {
    for (ClipState& clip : _clips) {
        clip._playing = false;
    }
}

bool LegacyAnimation::IsPlaying() const {
    return std::any_of(_clips.begin(), _clips.end(), [](const ClipState& c) { return c._playing; });
}

bool LegacyAnimation::IsPlaying(std::string_view name) const {
    const ClipState* clip = GetState(name);
    return clip != nullptr && clip->_playing;
}

void LegacyAnimation::LateUpdate() {
    const float seconds = App().GetTime().DeltaTime();
    for (ClipState& clip : _clips) {
        clip.Advance(seconds);
    }
}

} // namespace engine
