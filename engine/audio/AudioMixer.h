#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// The mixer's exposed parameters, in decibels: 0 is full loudness, -80 silent. Every source
// sends its sound through one parameter ("SoundVol" for effects, "MusicVol" for music).
class AudioMixer {
public:
    static constexpr float SilentDecibels = -80.0f;

    void SetFloat(std::string_view parameter, float decibels);
    // The parameter's value; 0 dB for one never set.
    float GetFloat(std::string_view parameter) const;
    // The parameter as a linear factor: 1 at 0 dB, 0 at -80 dB and below.
    float GetGain(std::string_view parameter) const { return DecibelsToGain(GetFloat(parameter)); }

    static float DecibelsToGain(float decibels);
    // Grows whenever a parameter takes a new value.
    std::uint64_t GetChangeCount() const { return _changes; }

private:
    std::map<std::string, float, std::less<>> _parameters;
    std::uint64_t _changes = 0;
};

} // namespace engine
