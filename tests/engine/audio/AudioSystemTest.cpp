/*
 * Checks that sources, mixer and clips turn into the right voices on an audio backend. Most tests
 * run a headless application frame by frame: a source is told to play, the frames advance time,
 * and the null backend is then asked which voices exist and how loud they are. The last two tests
 * build the audio system and the SDL backend directly, choosing the driver through an environment
 * variable, to cover a machine with no sound device and real playback.
 */
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/clock/ManualClock.h"
#include "support/ScopedEnvironment.h"

namespace {

constexpr float Frame = 1.0f / 60.0f;

// A bare headless application with one object to put sources on.
class AudioTest : public ::testing::Test {
protected:
    // The config owns the clock through a unique_ptr, so it has to be moved into the application.
    // The scene manager hands back a reference, and object is a plain pointer to it that owns
    // nothing.
    AudioTest() {
        engine::ApplicationConfig config;
        config.clock = std::make_unique<engine::ManualClock>(1.0e9, 0);
        app = std::make_unique<engine::Application>(std::move(config));
        object = &app->GetSceneManager().CreateObject("speaker");
    }

    // Every call adds another AudioSource to the same object, so one test can hold several
    // independent sources. The clip has a length but an empty path.
    engine::AudioSource& Source(float clipSeconds, const char* name = "clip") {
        engine::AudioSource& source = object->AddComponent<engine::AudioSource>();
        source.SetClip(std::make_shared<const engine::AudioClip>(name, "", clipSeconds));
        return source;
    }
    // Adding 0.5 before the cast rounds to the nearest whole frame, so a float error cannot drop
    // one: 0.45 s gives 27 frames, and Run(Frame) gives exactly one.
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / Frame + 0.5f); ++i) {
            app->RunFrame(Frame);
        }
    }
    // A cast to a reference throws std::bad_cast if the application opened another backend, which
    // fails the test at once.
    const engine::NullAudioBackend& Backend() {
        return dynamic_cast<const engine::NullAudioBackend&>(app->GetAudio().GetBackend());
    }
    // A gain of -1 means that the source has no voice, which keeps it apart from a voice playing
    // at 0.
    float GainOf(const engine::AudioSource& source) {
        const engine::NullAudioBackend::Voice* voice = Backend().FindVoice(source.GetVoice());
        return voice != nullptr ? voice->gain : -1.0f;
    }

    std::unique_ptr<engine::Application> app;
    engine::GameObject* object = nullptr;
};

TEST_F(AudioTest, AClipPlaysForItsLengthAtItsPitchAndALoopGoesOn) {
    engine::AudioSource& once = Source(1.0f);
    engine::AudioSource& faster = Source(1.0f);
    faster.SetPitch(2.0f);
    engine::AudioSource& looped = Source(1.0f);
    looped.SetLoop(true);
    for (engine::AudioSource* source : {&once, &faster, &looped}) {
        source->Play();
    }
    // The checks fall at 0.45, 0.55 and 1.05 s, a few frames either side of the expected ends at
    // 0.5 and 1 s, so they do not hang on the exact frame.
    Run(0.45f);
    EXPECT_TRUE(once.IsPlaying());
    EXPECT_TRUE(faster.IsPlaying());
    Run(0.1f);
    EXPECT_FALSE(faster.IsPlaying()) << "twice the speed ends in half the time";
    EXPECT_TRUE(once.IsPlaying());
    Run(0.5f);
    EXPECT_FALSE(once.IsPlaying());
    Run(3.0f);
    EXPECT_TRUE(looped.IsPlaying());
    looped.Stop();
    EXPECT_FALSE(looped.IsPlaying());
}

TEST_F(AudioTest, PlayingAgainCutsOffTheSoundBefore) {
    engine::AudioSource& source = Source(1.0f, "first");
    source.Play();
    Run(0.5f);
    source.SetClip(std::make_shared<const engine::AudioClip>("second", "", 1.0f));
    source.Play();
    ASSERT_EQ(Backend().GetVoices().size(), 1u);
    EXPECT_EQ(Backend().GetVoices().begin()->second.clip, "second");
    // This is 1.25 s after the first Play, past the end of a one-second clip unless playing began
    // anew.
    Run(0.75f);
    EXPECT_TRUE(source.IsPlaying()) << "the second clip starts from its beginning";
}

TEST_F(AudioTest, LoudnessIsTheVolumeThroughTheSourcesMixerParameter) {
    engine::AudioSource& effect = Source(10.0f);
    engine::AudioSource& music = Source(10.0f);
    // The effect keeps the default output, which follows SoundVol; the music must stay at 1 while
    // that parameter changes.
    music.SetOutput("MusicVol");
    effect.SetVolume(0.5f);
    effect.Play();
    music.Play();
    EXPECT_FLOAT_EQ(GainOf(effect), 0.5f);

    engine::AudioMixer& mixer = app->GetAudioMixer();
    mixer.SetFloat("SoundVol", engine::AudioMixer::SilentDecibels);
    // A mixer change is given a frame to reach voices already playing, whereas SetVolume below is
    // checked without one.
    Run(Frame);
    EXPECT_FLOAT_EQ(GainOf(effect), 0.0f) << "a channel switched off silences what already plays";
    EXPECT_FLOAT_EQ(GainOf(music), 1.0f);

    mixer.SetFloat("SoundVol", -6.0f);
    Run(Frame);
    // -6 dB is 10^(-6/20), about 0.501, multiplied by the source's own volume of 0.5.
    EXPECT_NEAR(GainOf(effect), 0.5f * 0.501f, 0.001f);
    effect.SetVolume(2.0f);
    EXPECT_FLOAT_EQ(effect.GetVolume(), 1.0f) << "volumes stay within 0 to 1";
    EXPECT_NEAR(GainOf(effect), 0.501f, 0.001f);
}

TEST(AudioMixer, TurnsDecibelsIntoLoudness) {
    // The gain is 10^(dB/20), so -20 dB gives 0.1. At -80 dB that would be 0.0001, more than the
    // tolerance allows, so the table demands full silence from there down.
    const struct {
        float decibels;
        float gain;
    } cases[] = {{0.0f, 1.0f}, {-20.0f, 0.1f}, {-40.0f, 0.01f}, {-80.0f, 0.0f}, {-120.0f, 0.0f}};
    for (const auto& c : cases) {
        EXPECT_NEAR(engine::AudioMixer::DecibelsToGain(c.decibels), c.gain, 1e-5f) << c.decibels << " dB";
    }
    engine::AudioMixer mixer;
    EXPECT_EQ(mixer.GetFloat("SoundVol"), 0.0f) << "a parameter never set is at full loudness";
}

TEST_F(AudioTest, ADelayedStartCountsAsPlayingAndAStopCancelsIt) {
    engine::AudioSource& source = Source(0.2f);
    source.PlayDelayed(0.5f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_TRUE(Backend().GetStarted().empty());
    // The sound starts at about 0.5 s and lasts 0.2 s, so it is still playing here.
    Run(0.55f);
    ASSERT_EQ(Backend().GetStarted().size(), 1u);
    EXPECT_TRUE(source.IsPlaying());

    source.PlayDelayed(0.5f);
    source.Stop();
    Run(1.0f);
    // GetStarted also counts sounds that have ended, so a size still at 1 shows that the cancelled
    // start never reached the backend.
    EXPECT_EQ(Backend().GetStarted().size(), 1u);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ADisabledOrDestroyedSourceFallsSilent) {
    engine::AudioSource& disabled = Source(5.0f);
    engine::AudioSource& destroyed = Source(5.0f);
    disabled.Play();
    destroyed.Play();
    disabled.SetEnabled(false);
    app->GetSceneManager().Destroy(destroyed);
    Run(Frame);
    // The backend is asked instead of the sources, because the destroyed one may not be touched
    // after the frame.
    EXPECT_TRUE(Backend().GetVoices().empty());
}

TEST_F(AudioTest, ClipsThatCannotBeReadAreLoggedOnceAndPlayNothing) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "pomble-audio-test";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "noise.wav") << "this is not a sound";
    for (const char* name : {"missing.wav", "noise.wav"}) {
        const std::string file = (folder / name).string();
        EXPECT_EQ(app->GetAudio().LoadClip(file), nullptr);
        // The second attempt must fail as well, yet add no further log line.
        EXPECT_EQ(app->GetAudio().LoadClip(file), nullptr);
        EXPECT_EQ(app->GetLog().Count(name), 1u) << name;
    }
    std::filesystem::remove_all(folder);

    engine::AudioSource& source = object->AddComponent<engine::AudioSource>();
    // This source was never given a clip, so Play has nothing to start.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ReadsTheLengthOfAGeneratedClip) {
    const engine::AudioClipPtr clip = app->GetAudio().LoadClip("sounds/ui/button-clicked.wav");
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->GetLength(), 0.07f, 0.005f);
    EXPECT_EQ(app->GetAudio().LoadClip("sounds/ui/button-clicked.wav"), clip) << "loaded once";
}

TEST(AudioDevice, WithoutASoundDeviceTheGamePlaysSilentlyWithOneLogLine) {
    // The variable has to be set before the audio system is built, since SDL reads it when it
    // picks a driver.
    const testing_support::ScopedEnvironment driver("SDL_AUDIODRIVER", "no-such-driver");
    engine::Time time;
    engine::Log log;
    engine::AudioSystem audio(time, log, true);
    EXPECT_EQ(audio.GetBackend().GetName(), "null");
    ASSERT_EQ(log.GetLines().size(), 1u);
    EXPECT_TRUE(log.Contains("no sound device"));
}

TEST(AudioDevice, PlaysThroughSdlMixer) {
    // SDL's dummy driver stands in for a sound card: it consumes the samples in real time.
    const testing_support::ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
    engine::Log log;
    std::string error;
    std::unique_ptr<engine::SdlAudioBackend> device = engine::SdlAudioBackend::Open(log, error);
    ASSERT_NE(device, nullptr) << error;
    const engine::AudioClipPtr clip =
        engine::AudioClip::Load(engine::Application::AssetPath("sounds/music/sleeping.wav"), "sleeping", log);
    ASSERT_NE(clip, nullptr);
    // Both voices share one clip, so stopping by id must end the first alone and leave the second
    // to StopAll.
    const engine::AudioBackend::VoiceId music = device->Play(*clip, 1.0f, 1.0f, true);
    const engine::AudioBackend::VoiceId higher = device->Play(*clip, 0.5f, 1.1f, false);
    EXPECT_TRUE(device->IsPlaying(music));
    EXPECT_TRUE(device->IsPlaying(higher));
    device->Stop(music);
    EXPECT_FALSE(device->IsPlaying(music));
    EXPECT_TRUE(device->IsPlaying(higher));
    device->StopAll();
    EXPECT_FALSE(device->IsPlaying(higher));
    EXPECT_TRUE(log.GetLines().empty());
}

} // namespace
