#include "game/Minigame/SquishAPomble/SquishAPombleSounds.h"

#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/data/JsonFile.h"
#include "game/Misc/UISoundsPlayer.h"

namespace game {

void SquishAPombleSounds::Awake() {
    source = &GetGameObject().AddComponent<engine::AudioSource>();
    LoadClips();
}

void SquishAPombleSounds::LoadClips() {
    engine::Application& app = App();
    const std::optional<nlohmann::json> table =
        engine::JsonFile::Read(engine::Application::AssetPath(UISoundsPlayer::SoundTableFile), app.GetLog(),
                               UISoundsPlayer::NoSoundTable);
    if (!table) {
        return;
    }
    const nlohmann::json& section = table->value(Section, nlohmann::json::object());
    const auto clip = [&app, &section](const char* name) -> engine::AudioClipPtr {
        const auto found = section.find(name);
        if (found == section.end() || !found->is_string()) {
            app.GetLog().Write(std::string("[SquishAPombleSounds] the sound table has no ") + Section + "." +
                               name);
            return nullptr;
        }
        return app.GetAudio().LoadClip(found->get<std::string>());
    };
    pop = clip("pop");
    squish = clip("squish");
    baddy = clip("baddy");
    levelUp = clip("levelUp");
}

void SquishAPombleSounds::Play(const engine::AudioClipPtr& clip) {
    if (source != nullptr && clip != nullptr) {
        source->SetClip(clip);
        source->Play();
    }
}

void SquishAPombleSounds::Pop() {
    Play(pop);
}

void SquishAPombleSounds::Squish() {
    Play(squish);
}

void SquishAPombleSounds::Baddy() {
    Play(baddy);
}

void SquishAPombleSounds::LevelUp() {
    Play(levelUp);
}

} // namespace game
