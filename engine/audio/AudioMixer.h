#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

// The mixer's exposed parameters, in decibels: 0 is full loudness, -80 silent.
class AudioMixer {
public:
    static constexpr float SilentDecibels = -80.0f;

    void SetFloat(std::string_view parameter, float decibels);
    // The parameter's value; 0 dB for one never set.
    float GetFloat(std::string_view parameter) const;

private:
    std::map<std::string, float, std::less<>> _parameters;
};

} // namespace engine
