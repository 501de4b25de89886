/*
 * Plays the interface effects on two players and the background music on a separate group of
 * players. Awake creates the players before it loads the clips that the sound table names. A
 * request for music ends the living-room chain, then goes through PlayMusic, which picks the
 * player not in use and fades it in while the old one fades out. latestMusicAS ties the routines
 * together: the cross-fade sets it, the chain puts its next tune on it, and a mute lowers it. A
 * new fade cancels a running fade or mute, so that they do not pull at the same volumes.
 */
#include "game/Misc/UISoundsPlayer.h"

#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/data/JsonFile.h"

namespace game {
namespace {

constexpr float MusicVolume = 1.0f;
constexpr float MusicFadeIn = 0.5f;
constexpr float DanceMusicFadeIn = 0.2f;

} // namespace

void UISoundsPlayer::Awake() {
    engine::GameObject& self = GetGameObject();
    generalAS = &self.AddComponent<engine::AudioSource>();
    extraAS = &self.AddComponent<engine::AudioSource>();
    for (int i = 0; i < MusicPlayerCount; ++i) {
        engine::AudioSource& music = self.AddComponent<engine::AudioSource>();
        music.SetOutput(engine::Application::MusicVolumeParameter);
        musicAS.push_back(&music);
    }
    LoadClips();
}

// Without a readable table the clips stay null and the lists empty. The methods that pick from a
// list must therefore check it or the index first.
void UISoundsPlayer::LoadClips() {
    engine::Application& app = App();
    const std::optional<nlohmann::json> table =
        engine::JsonFile::Read(engine::Application::AssetPath(SoundTableFile), app.GetLog(), NoSoundTable);
    if (!table) {
        return;
    }
    // value() returns a copy, which the const reference keeps alive to the end of the method. A
    // missing section becomes an empty object, so its names are logged one by one as missing.
    const nlohmann::json& effects = table->value("effects", nlohmann::json::object());
    const nlohmann::json& music = table->value("music", nlohmann::json::object());
    const auto clip = [&app](const nlohmann::json& section, const char* name) -> engine::AudioClipPtr {
        const auto found = section.find(name);
        if (found == section.end() || !found->is_string()) {
            app.GetLog().Write(std::string("[UISoundsPlayer] the sound table has no ") + name);
            return nullptr;
        }
        return app.GetAudio().LoadClip(found->get<std::string>());
    };
    const auto clips = [&app](const nlohmann::json& section, const char* name) {
        std::vector<engine::AudioClipPtr> list;
        const auto found = section.find(name);
        if (found == section.end() || !found->is_array()) {
            app.GetLog().Write(std::string("[UISoundsPlayer] the sound table has no ") + name);
            return list;
        }
        // Entries that are not strings or fail to load are left out, so a random pick from these
        // lists never lands on a null clip. Positions may shift, which does not matter for a
        // random choice.
        for (const nlohmann::json& path : *found) {
            if (path.is_string()) {
                if (engine::AudioClipPtr loaded = app.GetAudio().LoadClip(path.get<std::string>())) {
                    list.push_back(std::move(loaded));
                }
            }
        }
        return list;
    };
    buttonClicked = clip(effects, "buttonClicked");
    popUpOpened = clip(effects, "popUpOpened");
    popUpClosed = clip(effects, "popUpClosed");
    lightSwitch = clip(effects, "lightSwitch");
    shopBell = clip(effects, "shopBell");
    boughtCelebration = clip(effects, "boughtCelebration");
    lostMinigame = clip(effects, "lostMinigame");
    buyFoodCoin = clip(effects, "buyFoodCoin");
    levelUp = clip(effects, "levelUp");
    openBox = clip(effects, "openBox");
    shakeBox = clip(effects, "shakeBox");
    bubbleExplode = clip(effects, "bubbleExplode");
    sleepingMusic = clip(music, "sleepingMusic");
    notSleepingMusic = clip(music, "notSleepingMusic");
    customizationMusic = clip(music, "customizationMusic");
    minigameMusic = clips(music, "minigameMusic");
    livingRoomMusic = clips(music, "livingRoomMusic");
    // Indexed by dance id, so a missing tune keeps its place.
    const auto dances = music.find("danceMusic");
    if (dances != music.end() && dances->is_array()) {
        for (const nlohmann::json& path : *dances) {
            danceMusic.push_back(path.is_string() ? app.GetAudio().LoadClip(path.get<std::string>())
                                                  : nullptr);
        }
    }
}

// A source holds one clip at a time, so an effect takes the place of the one before it on the same
// source. Effects that should sound over each other need different sources.
void UISoundsPlayer::PlayEffect(engine::AudioSource& source, const engine::AudioClipPtr& clip) {
    source.SetClip(clip);
    source.Play();
}

void UISoundsPlayer::ButtonClicked() {
    PlayEffect(*generalAS, buttonClicked);
}

void UISoundsPlayer::PopUpOpened() {
    PlayEffect(*generalAS, popUpOpened);
}

void UISoundsPlayer::PopUpClosed() {
    PlayEffect(*generalAS, popUpClosed);
}

void UISoundsPlayer::LampSwitched() {
    PlayEffect(*generalAS, lightSwitch);
}

void UISoundsPlayer::ShopOpened() {
    PlayEffect(*generalAS, shopBell);
}

void UISoundsPlayer::BuyFoodCoin() {
    PlayEffect(*generalAS, buyFoodCoin);
}

void UISoundsPlayer::OpenBox() {
    PlayEffect(*generalAS, openBox);
}

void UISoundsPlayer::BubbleExplodeSound() {
    PlayEffect(*generalAS, bubbleExplode);
}

// The music is lowered for as long as the effect lasts. A clip that did not load counts as 0
// seconds, which skips the lowering.
void UISoundsPlayer::LevelUp() {
    PlayEffect(*generalAS, levelUp);
    MuteMusic(levelUp ? levelUp->GetLength() : 0.0f);
}

void UISoundsPlayer::Celebrate() {
    PlayEffect(*extraAS, boughtCelebration);
}

void UISoundsPlayer::ShakeBox() {
    PlayEffect(*extraAS, shakeBox);
}

void UISoundsPlayer::LostMinigame() {
    PlayEffect(*extraAS, lostMinigame);
    MuteMusic(lostMinigame ? lostMinigame->GetLength() : 0.0f);
}

// The list must not be empty: there is no element to return then, and the callers test for it. The
// same tune can come up twice in a row.
engine::AudioClipPtr UISoundsPlayer::RandomTune(const std::vector<engine::AudioClipPtr>& tunes) {
    return tunes[App().GetRandom().Range(0, static_cast<int>(tunes.size()))];
}

// The address of the list marks which chain is running, so a repeated call lets the current tune
// play on. The chain is stopped before playingTunes is set, because StopTuneChain clears it. The
// tune does not loop: its end is what lets ChainTunes pick the next one.
void UISoundsPlayer::PlayLivingRoomMusic() {
    if (playingTunes == &livingRoomMusic || livingRoomMusic.empty()) {
        return;
    }
    StopTuneChain();
    engine::AudioClipPtr tune = RandomTune(livingRoomMusic);
    playingTunes = &livingRoomMusic;
    PlayMusic(std::move(tune), MusicVolume, MusicFadeIn, false);
    randomizerRoutine = StartRoutine(ChainTunes());
}

void UISoundsPlayer::PlaySleepingMusic() {
    StopTuneChain();
    PlayMusic(sleepingMusic, MusicVolume, MusicFadeIn, true);
}

void UISoundsPlayer::PlayCustomizationMusic() {
    StopTuneChain();
    PlayMusic(customizationMusic, MusicVolume, MusicFadeIn, true);
}

// With no minigame tunes loaded, the chain still ends but the tune now playing is left to go on.
void UISoundsPlayer::PlayMinigameMusic() {
    StopTuneChain();
    if (!minigameMusic.empty()) {
        PlayMusic(RandomTune(minigameMusic), MusicVolume, MusicFadeIn, true);
    }
}

// The id is an index into danceMusic: with three entries, 0 to 2 are accepted, while -1 and 3 are
// logged and start nothing. A null entry still goes through the cross-fade, so the previous music
// fades out.
void UISoundsPlayer::PlayDanceMusic(int musicID) {
    StopTuneChain();
    if (musicID < 0 || musicID >= static_cast<int>(danceMusic.size())) {
        App().GetLog().Write("[UISoundsPlayer] no music for dance " + std::to_string(musicID));
        return;
    }
    PlayMusic(danceMusic[musicID], MusicVolume, DanceMusicFadeIn, false);
}

// A fade still running would bring a stopped player back up, so it ends too.
void UISoundsPlayer::StopMusic() {
    StopTuneChain();
    StopRoutine(crossfadeRoutine);
    for (engine::AudioSource* music : musicAS) {
        // latestMusicAS still points to the stopped player. PlayMusic also asks whether it is
        // playing, so the same clip can be started again afterwards.
        music->Stop();
    }
}

void UISoundsPlayer::StopTuneChain() {
    playingTunes = nullptr;
    StopRoutine(randomizerRoutine);
}

// Asking for the clip that is already playing changes nothing, not even its loop setting.
// Otherwise the fade in progress is dropped and a new one starts from the volumes reached so far.
void UISoundsPlayer::PlayMusic(engine::AudioClipPtr clip, float volume, float fadeIn, bool loop) {
    if (latestMusicAS != nullptr && latestMusicAS->IsPlaying() && latestMusicAS->GetClip() == clip) {
        return;
    }
    StopRoutine(crossfadeRoutine);
    engine::AudioSource* next = musicAS.front();
    // Takes the first player that is not the latest. When a fade is interrupted, that is the one
    // that was fading out, and the half-raised one becomes the player to fade out.
    for (engine::AudioSource* music : musicAS) {
        if (music != latestMusicAS) {
            next = music;
            break;
        }
    }
    crossfadeRoutine = StartRoutine(Crossfade(next, std::move(clip), volume, fadeIn, loop));
}

engine::Routine UISoundsPlayer::Crossfade(engine::AudioSource* next, engine::AudioClipPtr clip, float volume,
                                          float fadeTime, bool loop) {
    // A running mute holds the player that is about to fade out and would later raise it again,
    // against this fade.
    StopRoutine(tempMuteMusic);
    engine::AudioSource* previous = latestMusicAS != next ? latestMusicAS : nullptr;
    const float startVolume = previous != nullptr ? previous->GetVolume() : 0.0f;
    // Set before the fade begins, so that a mute or a repeated request during the fade already
    // deals with the incoming player.
    latestMusicAS = next;
    next->SetVolume(0.0f);
    next->SetClip(std::move(clip));
    next->SetLoop(loop);
    next->Play();
    while (next->GetVolume() < volume) {
        // The share of the fade that this frame covers. With a fade of 0.5 s and a frame of 0.1 s
        // it is 0.2: the new player gains 0.2 of its target, and an old one that started at 0.6
        // loses 0.12, so both finish after about five frames. A fade time of 0 gives 1, a change
        // in one step, and avoids dividing by zero.
        const float step = fadeTime > 0.0f ? App().GetTime().DeltaTime() / fadeTime : 1.0f;
        if (previous != nullptr) {
            previous->SetVolume(previous->GetVolume() - startVolume * step);
        }
        next->SetVolume(next->GetVolume() + volume * step);
        co_await engine::NextFrame{};
    }
    if (previous != nullptr) {
        previous->Stop();
        previous->SetVolume(0.0f);
    }
}

// A tune that cannot play (a clip that failed to load) is retried a frame later, not at once.
// The wait is checked every frame without resuming the routine: it runs for as long as the home.
engine::Routine UISoundsPlayer::ChainTunes() {
    for (;;) {
        co_await engine::WaitUntil{[this] { return !IsMusicPlaying(); }};
        if (latestMusicAS != nullptr && playingTunes != nullptr && !playingTunes->empty()) {
            // The next tune goes on the same player at the volume it has, without a cross-fade.
            latestMusicAS->SetClip(RandomTune(*playingTunes));
            latestMusicAS->Play();
        }
        co_await engine::NextFrame{};
    }
}

bool UISoundsPlayer::IsMusicPlaying() const {
    const engine::AudioSource* music = latestMusicAS;
    return music != nullptr && music->IsPlaying();
}

// A mute that starts while another runs keeps the loudness from before the first, so that two
// level-ups in a row do not leave the music quieter.
void UISoundsPlayer::MuteMusic(float time) {
    // Read before the routine is stopped, since afterwards it would no longer count as running.
    const bool muting = App().GetRoutines().IsRunning(tempMuteMusic);
    StopRoutine(tempMuteMusic);
    if (latestMusicAS == nullptr) {
        return;
    }
    if (!muting) {
        volumeBeforeMute = latestMusicAS->GetVolume();
    }
    tempMuteMusic = StartRoutine(LowerMusicFor(latestMusicAS, time, volumeBeforeMute));
}

// The volume moves by 1 per second in both directions. From 1.0 with a time of 0.6 s it sinks to
// about 0.4, then takes about another 0.6 s to climb back. The source is fixed at the start, so
// the routine does not follow a later change of latestMusicAS.
engine::Routine UISoundsPlayer::LowerMusicFor(engine::AudioSource* source, float time, float restoreTo) {
    for (float elapsed = 0.0f; elapsed < time;) {
        const float frame = App().GetTime().DeltaTime();
        source->SetVolume(source->GetVolume() - frame);
        elapsed += frame;
        co_await engine::NextFrame{};
    }
    while (source->GetVolume() < restoreTo) {
        source->SetVolume(source->GetVolume() + App().GetTime().DeltaTime());
        co_await engine::NextFrame{};
    }
}

} // namespace game
