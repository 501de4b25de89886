/*
 * Keeps one decibel value per parameter name and counts real changes, so that a reader can compare
 * the count instead of the values.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

namespace engine {

void AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    const auto found = _parameters.find(parameter);
    if (found == _parameters.end()) {
        _parameters.emplace(std::string(parameter), decibels);
    } else if (found->second != decibels) {
        found->second = decibels;
    } else {
        return;
    }
    ++_changes;
}

float AudioMixer::GetFloat(std::string_view parameter) const {
    const auto found = _parameters.find(parameter);
    return found != _parameters.end() ? found->second : 0.0f;
}

float AudioMixer::DecibelsToGain(float decibels) {
    if (decibels <= SilentDecibels) {
        return 0.0f;
    }
    // A step of 20 dB is a factor of ten: -20 gives 0.1, -6 about 0.5.
    return std::pow(10.0f, decibels / 20.0f);
}

} // namespace engine
