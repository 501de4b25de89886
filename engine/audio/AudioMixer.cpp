#include "engine/audio/AudioMixer.h"

#include <cmath>

namespace engine {

void AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    _parameters.insert_or_assign(std::string(parameter), decibels);
}

float AudioMixer::GetFloat(std::string_view parameter) const {
    const auto found = _parameters.find(parameter);
    return found != _parameters.end() ? found->second : 0.0f;
}

float AudioMixer::DecibelsToGain(float decibels) {
    if (decibels <= SilentDecibels) {
        return 0.0f;
    }
    return std::pow(10.0f, decibels / 20.0f);
}

} // namespace engine
