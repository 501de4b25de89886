#include "game/Minigame/WibbetJump/WibbetJumpSounds.h"

#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/data/JsonFile.h"
#include "game/Misc/UISoundsPlayer.h"

namespace game {

void WibbetJumpSounds::Awake() {
    source = &GetGameObject().AddComponent<engine::AudioSource>();
    LoadClips();
}

void WibbetJumpSounds::LoadClips() {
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
            app.GetLog().Write(std::string("[WibbetJumpSounds] the sound table has no ") + Section + "." +
                               name);
            return nullptr;
        }
        return app.GetAudio().LoadClip(found->get<std::string>());
    };
    bounce = clip("bounce");
    spring = clip("spring");
    powerUp = clip("powerUp");
    fall = clip("fall");
}

void WibbetJumpSounds::Play(const engine::AudioClipPtr& clip) {
    if (source != nullptr && clip != nullptr) {
        source->SetClip(clip);
        source->Play();
    }
}

void WibbetJumpSounds::Bounce() {
    Play(bounce);
}

void WibbetJumpSounds::Spring() {
    Play(spring);
}

void WibbetJumpSounds::PowerUp() {
    Play(powerUp);
}

void WibbetJumpSounds::Fall() {
    Play(fall);
}

} // namespace game
