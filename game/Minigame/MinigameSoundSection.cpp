/*
 * Reads one section of the sound table once, in the constructor, and turns clip names into loaded
 * clips. A failed lookup gives null, which Play ignores, so a game carries on without that sound.
 */
#include "game/Minigame/MinigameSoundSection.h"

#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/JsonFile.h"
#include "game/Misc/UISoundsPlayer.h"

namespace game {

MinigameSoundSection::MinigameSoundSection(engine::Application& app, std::string section, std::string owner)
    : _app(app)
    , _section(std::move(section))
    , _owner(std::move(owner)) {
    const std::optional<nlohmann::json> table =
        engine::JsonFile::Read(engine::Application::AssetPath(UISoundsPlayer::SoundTableFile), app.GetLog(),
                               UISoundsPlayer::NoSoundTable);
    // With no table _clips stays an empty object, and a table lacking the section gives another,
    // so Clip then logs and returns null for each name.
    if (table) {
        _clips = table->value(_section, nlohmann::json::object());
    }
}

engine::AudioClipPtr MinigameSoundSection::Clip(const char* name) const {
    const auto found = _clips.find(name);
    if (found == _clips.end() || !found->is_string()) {
        _app.GetLog().Write("[" + _owner + "] the sound table has no " + _section + "." + name);
        return nullptr;
    }
    return _app.GetAudio().LoadClip(found->get<std::string>());
}

void MinigameSoundSection::Play(engine::AudioSource* source, const engine::AudioClipPtr& clip) {
    if (source != nullptr && clip != nullptr) {
        source->SetClip(clip);
        source->Play();
    }
}

} // namespace game
