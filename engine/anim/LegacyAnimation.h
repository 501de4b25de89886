#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {

// Plays simple clips by name, forwards or backwards: a clip is a time running between 0 and its
// length; whoever draws the clip reads its normalised time (for example how far blinds are shut).
// A once clip stops at the end it runs into and keeps its time there; a loop wraps. It advances
// in LateUpdate, like the animator.
class LegacyAnimation final : public Component {
public:
    enum class WrapMode { Once, Loop };

    class ClipState {
    public:
        ClipState(std::string name, float length, WrapMode wrap)
            : _name(std::move(name))
            , _length(length > 0.0f ? length : 0.0f)
            , _wrap(wrap) {}

        const std::string& GetName() const { return _name; }
        float GetLength() const { return _length; }
        WrapMode GetWrapMode() const { return _wrap; }
        float GetTime() const { return _time; }
        // Clamped to the clip for a once clip, wrapped for a loop.
        void SetTime(float seconds);
        // 0 at the start, 1 at the end.
        float GetNormalizedTime() const { return _length > 0.0f ? _time / _length : 0.0f; }
        void SetNormalizedTime(float normalizedTime) { SetTime(normalizedTime * _length); }
        float GetSpeed() const { return _speed; }
        // 1 plays forwards, -1 backwards.
        void SetSpeed(float speed) { _speed = speed; }
        bool IsPlaying() const { return _playing; }

    private:
        friend class LegacyAnimation;
        // A once clip already at the end it is heading for has nothing left to play.
        bool IsAtEnd() const;
        void Advance(float seconds);

        std::string _name;
        float _length;
        WrapMode _wrap;
        float _time = 0.0f;
        float _speed = 1.0f;
        bool _playing = false;
    };

    // The first clip added is the default one. The state returned stays valid with the component.
    ClipState& AddClip(std::string name, float lengthSeconds, WrapMode wrap = WrapMode::Once);
    ClipState* GetState(std::string_view name);
    const ClipState* GetState(std::string_view name) const;

    // Plays the clip from its current time at its speed and stops the others; false (and a log
    // line) for an unknown clip.
    bool Play(std::string_view name);
    bool Play();
    void Stop();
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;

    void LateUpdate() override;

private:
    std::deque<ClipState> _clips; // clip states stay where they are as clips are added
};

} // namespace engine
