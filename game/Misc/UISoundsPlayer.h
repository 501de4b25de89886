#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/time/Routine.h"
#include "engine/time/RoutineScheduler.h"

namespace game {

// The interface sounds and the background music. Effects go to two players so that a
// celebration can overlap a click; music cross-fades between two players. Whether anything is
// heard is up to the mixer channels that the settings switch.
class UISoundsPlayer final : public engine::Component {
public:
    static constexpr const char* SoundTableFile = "sounds/sounds.json";
    // How every reader of the sound table names it when it cannot be read: one line says it all.
    static constexpr const char* NoSoundTable = "[UISoundsPlayer] no sounds: ";
    static constexpr int MusicPlayerCount = 2;

    void Awake() override;

    void ButtonClicked();
    void PopUpOpened();
    void PopUpClosed();
    void LampSwitched();
    void ShopOpened();
    void BuyFoodCoin();
    void OpenBox();
    void BubbleExplodeSound();
    void LevelUp();
    void Celebrate();
    void ShakeBox();
    void LostMinigame();

    void PlayLivingRoomMusic();
    void PlaySleepingMusic();
    void PlayCustomizationMusic();
    void PlayMinigameMusic();
    void PlayDanceMusic(int musicID);
    void StopMusic();

    // Lowers the music for `time` seconds, then brings it back.
    void MuteMusic(float time);

    const engine::AudioSource& GetGeneralSource() const { return *generalAS; }
    const engine::AudioSource& GetExtraSource() const { return *extraAS; }
    const std::vector<engine::Handle<engine::AudioSource>>& GetMusicSources() const { return musicAS; }
    const engine::AudioSource* GetLatestMusicSource() const { return latestMusicAS; }
    bool IsChainingTunes() const { return playingTunes != nullptr; }

private:
    void LoadClips();
    void PlayEffect(engine::AudioSource& source, const engine::AudioClipPtr& clip);
    void PlayMusic(engine::AudioClipPtr clip, float volume, float fadeIn, bool loop);
    void StopTuneChain();
    engine::AudioClipPtr RandomTune(const std::vector<engine::AudioClipPtr>& tunes);
    engine::Routine Crossfade(engine::AudioSource* next, engine::AudioClipPtr clip, float volume,
                              float fadeTime, bool loop);
    engine::Routine ChainTunes();
    bool IsMusicPlaying() const;
    engine::Routine LowerMusicFor(engine::AudioSource* source, float time, float restoreTo);

    engine::Handle<engine::AudioSource> generalAS;
    engine::Handle<engine::AudioSource> extraAS;
    std::vector<engine::Handle<engine::AudioSource>> musicAS;
    engine::Handle<engine::AudioSource> latestMusicAS;

    engine::AudioClipPtr buttonClicked, popUpOpened, popUpClosed, lightSwitch, shopBell, boughtCelebration,
        lostMinigame, buyFoodCoin, levelUp, openBox, shakeBox, bubbleExplode;
    engine::AudioClipPtr sleepingMusic, notSleepingMusic, customizationMusic;
    std::vector<engine::AudioClipPtr> minigameMusic, livingRoomMusic, danceMusic;

    const std::vector<engine::AudioClipPtr>* playingTunes = nullptr;
    engine::RoutineHandle randomizerRoutine;
    engine::RoutineHandle crossfadeRoutine;
    engine::RoutineHandle tempMuteMusic;
    float volumeBeforeMute = 1.0f;
};

} // namespace game
