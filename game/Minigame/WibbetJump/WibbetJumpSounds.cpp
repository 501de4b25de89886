/*
 * Loads four clips from the sound table on waking and plays them, one for each public call,
 * through a single audio source that it adds to its own object.
 */
#include "game/Minigame/WibbetJump/WibbetJumpSounds.h"

#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/Minigame/MinigameSoundSection.h"

namespace game {

void WibbetJumpSounds::Awake() {
    // Made here, so the object needs no source set up beforehand.
    source = &GetGameObject().AddComponent<engine::AudioSource>();
    LoadClips();
}

void WibbetJumpSounds::LoadClips() {
    // The table is needed only while loading; the clips stay in the members.
    const MinigameSoundSection table(App(), Section, "WibbetJumpSounds");
    bounce = table.Clip("bounce");
    spring = table.Clip("spring");
    powerUp = table.Clip("powerUp");
    fall = table.Clip("fall");
}

void WibbetJumpSounds::Play(const engine::AudioClipPtr& clip) {
    MinigameSoundSection::Play(source, clip);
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
