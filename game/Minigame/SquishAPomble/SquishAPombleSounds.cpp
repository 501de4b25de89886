/*
 * Adds an audio source to its own object on waking, looks up four clips in the sound table and
 * plays them through that one source. Awake has to run before the play methods, as it fills both
 * the source and the clips.
 */
#include "game/Minigame/SquishAPomble/SquishAPombleSounds.h"

#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/Minigame/MinigameSoundSection.h"

namespace game {

void SquishAPombleSounds::Awake() {
    source = &GetGameObject().AddComponent<engine::AudioSource>();
    LoadClips();
}

void SquishAPombleSounds::LoadClips() {
    const MinigameSoundSection table(App(), Section, "SquishAPombleSounds");
    // The names are keys in the table's section, so renaming one here means renaming it there.
    pop = table.Clip("pop");
    squish = table.Clip("squish");
    baddy = table.Clip("baddy");
    levelUp = table.Clip("levelUp");
}

void SquishAPombleSounds::Play(const engine::AudioClipPtr& clip) {
    MinigameSoundSection::Play(source, clip);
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
