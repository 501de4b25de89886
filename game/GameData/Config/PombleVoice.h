#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {
class AudioSystem;
class Log;
} // namespace engine

namespace game {

// The voice of one pet family: several clips per sound category, so that the pet never sounds
// the same twice in a row, and the loop that plays while it is squished.
struct PombleVoice {
    std::vector<engine::AudioClipPtr> noiseClips, yawnClips, eatClips, eatNomClips, happyClips,
        happyLoopClips, idleClips, pettingClips, sadClips, yummyClips, squishClips, hungryClips;
    engine::AudioClipPtr squishLoop;

    // The clips of a category ("idle", "eatNom", ...); nullptr for a name that is none.
    const std::vector<engine::AudioClipPtr>* Category(std::string_view type) const;

    // Every family of the sound table's "voices" section, by name.
    static std::map<std::string, PombleVoice, std::less<>>
    LoadFamilies(const std::string& soundTable, engine::AudioSystem& audio, engine::Log& log);
};

} // namespace game
