/*
 * Exercises UISoundsPlayer inside a running game and reads the result from two places: the
 * AudioSource objects, for clip, volume and output, and the null audio backend, for voices and the
 * history of started clips. Effects go to a general or an extra player, while music cross-fades
 * between two players of its own. Fades move on as the harness runs frames, so a test asks for a
 * sound, waits a set time and compares volumes. Later tests cover the mixer channels, the stored
 * switches and a sound table that cannot be parsed.
 */
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/BestieManager.h"
#include "game/Misc/PombleManager.h"
#include "game/Misc/UISoundsPlayer.h"
#include "support/AssetOverride.h"
#include "support/GameHarness.h"

namespace {

using testing_support::GameHarness;

// Gives an empty string for a null source or one without a clip, so a comparison fails with a
// readable message instead of crashing.
std::string ClipOf(const engine::AudioSource* source) {
    return source != nullptr && source->GetClip() ? source->GetClip()->GetName() : "";
}

class UISounds : public ::testing::Test {
protected:
    game::UISoundsPlayer& Sounds() { return game::AppManager::instance->GetUISoundsPlayer(); }
    const engine::NullAudioBackend& Backend() {
        return dynamic_cast<const engine::NullAudioBackend&>(game.App().GetAudio().GetBackend());
    }
    // Counts starts in the backend's history, including clips that have ended since, so a needless
    // restart shows up as a higher number.
    int TimesStarted(const std::string& fragment) {
        int count = 0;
        for (const engine::NullAudioBackend::Started& started : Backend().GetStarted()) {
            count += started.clip.find(fragment) != std::string::npos ? 1 : 0;
        }
        return count;
    }
    const engine::AudioSource& Latest() { return *Sounds().GetLatestMusicSource(); }
    // Picks the music player that Latest does not return, the one fading out or idle. The throw
    // covers a list without a second player.
    const engine::AudioSource& OtherMusic() {
        for (const engine::AudioSource* music : Sounds().GetMusicSources()) {
            if (music != Sounds().GetLatestMusicSource()) {
                return *music;
            }
        }
        throw std::logic_error("one music player only");
    }
    // The gain is what the backend voice gets after the mixer, while GetVolume gives the source's
    // own level. -1 marks a source without a voice, which cannot be taken for a silent 0.
    float Gain(const engine::AudioSource& source) {
        const engine::NullAudioBackend::Voice* voice = Backend().FindVoice(source.GetVoice());
        return voice != nullptr ? voice->gain : -1.0f;
    }

    GameHarness game;
};

TEST_F(UISounds, EachEffectPlaysItsClipOnItsPlayer) {
    using Effect = void (game::UISoundsPlayer::*)();
    const struct {
        Effect play;
        bool extra;
        const char* clip;
    } cases[] = {
        {&game::UISoundsPlayer::ButtonClicked, false, "sounds/ui/button-clicked.wav"},
        {&game::UISoundsPlayer::PopUpOpened, false, "sounds/ui/popup-opened.wav"},
        {&game::UISoundsPlayer::PopUpClosed, false, "sounds/ui/popup-closed.wav"},
        {&game::UISoundsPlayer::LampSwitched, false, "sounds/ui/light-switch.wav"},
        {&game::UISoundsPlayer::ShopOpened, false, "sounds/ui/shop-bell.wav"},
        {&game::UISoundsPlayer::BuyFoodCoin, false, "sounds/ui/buy-food-coin.wav"},
        {&game::UISoundsPlayer::OpenBox, false, "sounds/ui/open-box.wav"},
        {&game::UISoundsPlayer::BubbleExplodeSound, false, "sounds/ui/bubble-explode.wav"},
        {&game::UISoundsPlayer::LevelUp, false, "sounds/ui/level-up.wav"},
        {&game::UISoundsPlayer::Celebrate, true, "sounds/ui/bought-celebration.wav"},
        {&game::UISoundsPlayer::ShakeBox, true, "sounds/ui/shake-box.wav"},
        {&game::UISoundsPlayer::LostMinigame, true, "sounds/ui/lost-minigame.wav"},
    };
    // No frame runs between the effects, so each one must replace the clip of its player at once,
    // without waiting for the earlier one to end.
    for (const auto& c : cases) {
        (Sounds().*c.play)();
        const engine::AudioSource& source = c.extra ? Sounds().GetExtraSource() : Sounds().GetGeneralSource();
        EXPECT_EQ(ClipOf(&source), c.clip);
        EXPECT_TRUE(source.IsPlaying()) << c.clip;
        EXPECT_EQ(source.GetOutput(), "SoundVol");
    }
}

TEST_F(UISounds, EffectsCutOnlyTheirOwnPlayer) {
    Sounds().Celebrate();
    Sounds().ButtonClicked();
    game.RunFrames(2);
    EXPECT_TRUE(Sounds().GetExtraSource().IsPlaying()) << "the celebration goes on";
    EXPECT_EQ(ClipOf(&Sounds().GetExtraSource()), "sounds/ui/bought-celebration.wav");
    Sounds().PopUpOpened();
    EXPECT_EQ(ClipOf(&Sounds().GetGeneralSource()), "sounds/ui/popup-opened.wav");
    // Voices are searched by clip: the popup took over the general player, so the click may not
    // sound on in a leftover voice.
    for (const auto& [id, voice] : Backend().GetVoices()) {
        EXPECT_NE(voice.clip, "sounds/ui/button-clicked.wav") << "the click was cut off";
    }
}

TEST_F(UISounds, MusicCrossFadesBetweenTheTwoPlayers) {
    Sounds().PlaySleepingMusic();
    game.Wait(1.0);
    const engine::AudioSource& sleeping = Latest();
    EXPECT_FLOAT_EQ(sleeping.GetVolume(), 1.0f);
    EXPECT_TRUE(sleeping.GetLoop());
    EXPECT_EQ(sleeping.GetOutput(), "MusicVol");

    Sounds().PlayCustomizationMusic();
    const engine::AudioSource& customization = Latest();
    ASSERT_NE(&customization, &sleeping);
    // The fade lasts half a second: after 0.25 s both players are near 0.5, and after 0.55 s one
    // is stopped at 0 and the other is at full volume. The tolerance leaves room for whole frames.
    game.Wait(0.25);
    EXPECT_NEAR(sleeping.GetVolume(), 0.5f, 0.05f);
    EXPECT_NEAR(customization.GetVolume(), 0.5f, 0.05f);
    EXPECT_TRUE(sleeping.IsPlaying());
    game.Wait(0.3);
    EXPECT_FALSE(sleeping.IsPlaying());
    EXPECT_EQ(sleeping.GetVolume(), 0.0f);
    EXPECT_EQ(customization.GetVolume(), 1.0f);
    EXPECT_EQ(ClipOf(&customization), "sounds/music/customization.wav");
    EXPECT_TRUE(customization.IsPlaying());
}

TEST_F(UISounds, AskingForTheMusicThatPlaysChangesNothing) {
    Sounds().PlaySleepingMusic();
    game.Wait(1.0);
    const engine::AudioSource& playing = Latest();
    Sounds().PlaySleepingMusic();
    game.Wait(0.1);
    EXPECT_EQ(&Latest(), &playing);
    EXPECT_EQ(TimesStarted("sleeping"), 1) << "no restart";
    EXPECT_EQ(playing.GetVolume(), 1.0f) << "no fade";
    EXPECT_FALSE(OtherMusic().IsPlaying());
}

TEST_F(UISounds, LivingRoomTunesFollowOneAnother) {
    Sounds().PlayLivingRoomMusic();
    game.Wait(2.0);
    const std::string first = ClipOf(&Latest());
    EXPECT_NE(first.find("living-room"), std::string::npos);
    EXPECT_FALSE(Latest().GetLoop());
    Sounds().PlayLivingRoomMusic();
    game.Wait(0.5);
    EXPECT_EQ(ClipOf(&Latest()), first) << "asking again keeps the current tune";
    EXPECT_EQ(TimesStarted("living-room"), 1);

    const engine::AudioSource& player = Latest();
    // The tune is already about 2.5 s in, so waiting its full length passes its end and lands
    // early in the second tune, before a third could start.
    game.Wait(player.GetClip()->GetLength());
    EXPECT_EQ(TimesStarted("living-room"), 2) << "the next tune starts when one ends";
    EXPECT_EQ(&Latest(), &player) << "on the same player, with no fade";
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_EQ(player.GetVolume(), 1.0f);

    Sounds().PlaySleepingMusic();
    EXPECT_FALSE(Sounds().IsChainingTunes());
    game.Wait(20.0);
    EXPECT_EQ(TimesStarted("living-room"), 2) << "other music ends the chain";
}

TEST_F(UISounds, DanceMusicPlaysOnceAndStopMusicSilencesEverything) {
    Sounds().PlayLivingRoomMusic();
    game.Wait(1.0);
    Sounds().PlayDanceMusic(3);
    EXPECT_EQ(ClipOf(&Latest()), "sounds/music/dance-3.wav");
    EXPECT_FALSE(Latest().GetLoop());
    game.Wait(0.1);
    EXPECT_NEAR(Latest().GetVolume(), 0.55f, 0.05f) << "half way through a 0.2 s fade";
    // This stops the music in the middle of the cross-fade, while two players are in use, so the
    // fade must not go on raising or restarting either of them.
    Sounds().StopMusic();
    game.RunFrames(1);
    EXPECT_FALSE(Sounds().IsChainingTunes());
    for (const engine::AudioSource* music : Sounds().GetMusicSources()) {
        EXPECT_FALSE(music->IsPlaying());
    }
    game.Wait(30.0);
    EXPECT_EQ(TimesStarted("living-room"), 1);
}

TEST_F(UISounds, TheLevelUpSoundLowersTheMusicWhileItPlays) {
    Sounds().PlaySleepingMusic();
    game.Wait(1.0);
    const engine::AudioSource& music = Latest();
    Sounds().LevelUp();
    const float length = Sounds().GetGeneralSource().GetClip()->GetLength();
    // The music takes a second to fall, so a shorter clip would end before it reached 0 and the
    // times below would not fit.
    ASSERT_GT(length, 1.0f);
    // The music falls to 0 within one second, stays there until the effect ends and climbs back
    // over another second: 0.5 half way down, 0 at the end of the clip, 0.5 half a second later,
    // then 1.
    game.Wait(0.5);
    EXPECT_NEAR(music.GetVolume(), 0.5f, 0.05f);
    game.Wait(length - 0.5);
    EXPECT_EQ(music.GetVolume(), 0.0f);
    game.Wait(0.5);
    EXPECT_NEAR(music.GetVolume(), 0.5f, 0.05f) << "coming back";
    game.Wait(0.6);
    EXPECT_EQ(music.GetVolume(), 1.0f);
    EXPECT_TRUE(music.IsPlaying());
}

TEST_F(UISounds, TwoMutesInARowBringTheMusicBackToFullLoudness) {
    Sounds().PlaySleepingMusic();
    game.Wait(1.0);
    Sounds().LostMinigame();
    game.Wait(0.5);
    // The second mute starts with the music at about half volume. Were that level kept as the one
    // to return to, the music would end at 0.5 instead of 1.
    Sounds().LevelUp();
    game.Wait(6.0);
    EXPECT_EQ(Latest().GetVolume(), 1.0f);
}

TEST_F(UISounds, TheMixerChannelsSilenceEffectsAndMusicApart) {
    Sounds().PlaySleepingMusic();
    game.Wait(1.0);
    Sounds().ShopOpened();
    game::AppManager::instance->SetSoundMixerOn(false);
    game.RunFrames(1);
    // The voice still exists, as a missing one would give -1. Only its channel is closed, so the
    // effect goes on unheard and is audible again once the switch returns.
    EXPECT_EQ(Gain(Sounds().GetGeneralSource()), 0.0f);
    EXPECT_EQ(Gain(Latest()), 1.0f);
    EXPECT_TRUE(game.Log().Contains("[sound off]"));
    game::AppManager::instance->SetMusicMixerOn(false);
    game.RunFrames(1);
    EXPECT_EQ(Gain(Latest()), 0.0f);
    game::AppManager::instance->SetSoundMixerOn(true);
    game.RunFrames(1);
    EXPECT_EQ(Gain(Sounds().GetGeneralSource()), 1.0f);
}

TEST_F(UISounds, TheStoredSwitchesApplyShortlyAfterStart) {
    game.Store().SetString("TutorialCompleted", "true");
    game.Store().SetInt("soundsOn", 0);
    game.Restart(10.0);
    engine::AudioMixer& mixer = game.App().GetAudioMixer();
    EXPECT_EQ(mixer.GetFloat("SoundVol"), 0.0f);
    game.RunFrames(2);
    EXPECT_EQ(mixer.GetFloat("SoundVol"), engine::AudioMixer::SilentDecibels);
    EXPECT_EQ(mixer.GetFloat("MusicVol"), 0.0f);
}

TEST_F(UISounds, PayingCandyForEnergyClicksFirst) {
    // The tutorial is still open here, yet an empty balance refuses the purchase; the click sounds
    // all the same.
    game.Store().SetInt("Candy", 0);
    EXPECT_FALSE(game::AppManager::instance->PayCandyForEnergy());
    EXPECT_EQ(ClipOf(&Sounds().GetGeneralSource()), "sounds/ui/button-clicked.wav");
    EXPECT_TRUE(Sounds().GetGeneralSource().IsPlaying());
}

TEST(UISoundsWithoutTable, ADamagedSoundTableLeavesTheGameSilentButRunning) {
    // Declared before the game so that the broken table is in place when the game starts. The
    // UISounds fixture cannot serve, since its game starts before the test body runs.
    testing_support::AssetOverride assets;
    assets.Write("sounds/sounds.json", "{ \"effects\": ");
    GameHarness game;
    // Three readers go without it; one line says so.
    EXPECT_EQ(game.Log().Count("[UISoundsPlayer] no sounds: "), 1u);
    EXPECT_EQ(game.Log().Count("sounds/sounds.json is not valid JSON: "), 1u);
    game::AppManager& hub = *game::AppManager::instance;
    game::UISoundsPlayer& sounds = hub.GetUISoundsPlayer();
    sounds.ButtonClicked();
    sounds.LevelUp();
    sounds.PlayLivingRoomMusic();
    sounds.PlayMinigameMusic();
    sounds.PlayDanceMusic(2);
    hub.GetPombleManager().PlaySound("squish", 0.0f);
    hub.GetBestieManager().PlaySound();
    game.Wait(2.0);
    const auto& backend = dynamic_cast<const engine::NullAudioBackend&>(game.App().GetAudio().GetBackend());
    // The history is checked, not the current voices, so even a sound that ended during the two
    // seconds would count.
    EXPECT_TRUE(backend.GetStarted().empty());
}

} // namespace
