#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"

namespace engine {
class Application;
class AudioSource;
} // namespace engine

namespace game {

// One game's part of the sound table: its clips by name, each missing one named in the log.
class MinigameSoundSection {
public:
    MinigameSoundSection(engine::Application& app, std::string section, std::string owner);

    engine::AudioClipPtr Clip(const char* name) const;
    // Plays the clip on the source; nothing when either is missing.
    static void Play(engine::AudioSource* source, const engine::AudioClipPtr& clip);

private:
    engine::Application& _app;
    std::string _section;
    std::string _owner;
    nlohmann::json _clips = nlohmann::json::object();
};

} // namespace game
