/*
 * Loads the voice clips of the pet families from the sound table and looks them up by category
 * name. One table of names and member pointers drives both the loading and the lookup, so the two
 * agree on which categories exist. Missing or mistyped entries leave a voice with fewer clips
 * instead of stopping the load.
 */
#include "game/GameData/Config/PombleVoice.h"

#include <array>
#include <utility>

#include "engine/app/Application.h"
#include "engine/audio/AudioSystem.h"
#include "engine/data/JsonFile.h"
#include "engine/log/Log.h"
#include "game/Misc/UISoundsPlayer.h"

namespace game {
namespace {

using Clips = std::vector<engine::AudioClipPtr> PombleVoice::*;

// Pairs a category's JSON key with the list that holds its clips. A new category needs an entry
// here, and the array's size raised with it.
constexpr std::array<std::pair<std::string_view, Clips>, 12> Categories{{
    {"noise", &PombleVoice::noiseClips},
    {"yawn", &PombleVoice::yawnClips},
    {"eat", &PombleVoice::eatClips},
    {"eatNom", &PombleVoice::eatNomClips},
    {"happy", &PombleVoice::happyClips},
    {"happyLoop", &PombleVoice::happyLoopClips},
    {"idle", &PombleVoice::idleClips},
    {"petting", &PombleVoice::pettingClips},
    {"sad", &PombleVoice::sadClips},
    {"yummy", &PombleVoice::yummyClips},
    {"squish", &PombleVoice::squishClips},
    {"hungry", &PombleVoice::hungryClips},
}};

} // namespace

// The pointer leads into this voice, so it is valid no longer than the voice. A known category
// without clips gives an empty list, not nullptr.
const std::vector<engine::AudioClipPtr>* PombleVoice::Category(std::string_view type) const {
    for (const auto& [name, clips] : Categories) {
        if (name == type) {
            return &(this->*clips);
        }
    }
    return nullptr;
}

std::map<std::string, PombleVoice, std::less<>>
PombleVoice::LoadFamilies(const std::string& soundTable, engine::AudioSystem& audio, engine::Log& log) {
    std::map<std::string, PombleVoice, std::less<>> families;
    const std::optional<nlohmann::json> table =
        engine::JsonFile::Read(engine::Application::AssetPath(soundTable), log, UISoundsPlayer::NoSoundTable);
    if (!table) {
        return families;
    }
    // contains() has to come first, because the const operator[] may not be used with a key that
    // is missing.
    if (!table->contains("voices") || !(*table)["voices"].is_object()) {
        log.Warn("[PombleManager] no pet voices in " + soundTable + ": the pets stay silent");
        return families;
    }
    for (const auto& [family, section] : (*table)["voices"].items()) {
        PombleVoice voice;
        for (const auto& [name, clips] : Categories) {
            const auto found = section.find(std::string(name));
            if (found == section.end() || !found->is_array()) {
                continue;
            }
            for (const nlohmann::json& path : *found) {
                if (path.is_string()) {
                    // A clip that did not load is left out, so the lists hold no null clips.
                    if (engine::AudioClipPtr clip = audio.LoadClip(path.get<std::string>())) {
                        (voice.*clips).push_back(std::move(clip));
                    }
                }
            }
        }
        if (const auto loop = section.find("squishLoop"); loop != section.end() && loop->is_string()) {
            voice.squishLoop = audio.LoadClip(loop->get<std::string>());
        }
        // A family is added even when none of its categories was found; its lists are then empty.
        families.emplace(family, std::move(voice));
    }
    return families;
}

} // namespace game
