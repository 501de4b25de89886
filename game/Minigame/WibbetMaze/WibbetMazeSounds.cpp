/*
 * Loads the maze's clips once, when the component wakes, and plays them through one audio source
 * that it adds to its own object, so the run's start and the star share that source.
 */
#include "game/Minigame/WibbetMaze/WibbetMazeSounds.h"

#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/Minigame/MinigameSoundSection.h"

namespace game {

void WibbetMazeSounds::Awake() {
    source = &GetGameObject().AddComponent<engine::AudioSource>();
    const MinigameSoundSection table(App(), Section, "WibbetMazeSounds");
    start = table.Clip("start");
    star = table.Clip("star");
}

void WibbetMazeSounds::Play(const engine::AudioClipPtr& clip) {
    MinigameSoundSection::Play(source, clip);
}

void WibbetMazeSounds::RunStarted() {
    Play(start);
}

void WibbetMazeSounds::StarReached() {
    Play(star);
}

} // namespace game
