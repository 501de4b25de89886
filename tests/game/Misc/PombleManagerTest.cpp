/*
 * Checks which clips the pet and its bestie play, when they start and at what pitch. Sounds are
 * requested through the managers and read back from an audio backend that records each started
 * clip in order. A sound that is only scheduled is not in that record until game time reaches it,
 * so tests of delays and of the squish loop have to wait before they look.
 */
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/BestieManager.h"
#include "game/Misc/PombleManager.h"
#include "support/GameHarness.h"

namespace {

using testing_support::GameHarness;

class PetVoice : public ::testing::Test {
protected:
    game::PombleManager& Pets() { return game::AppManager::instance->GetPombleManager(); }
    const engine::NullAudioBackend& Backend() {
        return dynamic_cast<const engine::NullAudioBackend&>(game.App().GetAudio().GetBackend());
    }
    // The clips started so far whose path holds `fragment`.
    std::vector<std::string> Started(const std::string& fragment) {
        std::vector<std::string> found;
        for (const engine::NullAudioBackend::Started& started : Backend().GetStarted()) {
            if (started.clip.find(fragment) != std::string::npos) {
                found.push_back(started.clip);
            }
        }
        return found;
    }
    // Follows the path from the equipped pet through its config to its voice family. The reference
    // is to the manager's own data, so tests can shorten or empty the clip lists in place.
    game::PombleVoice& EquippedVoice() {
        return Pets().voices.at(Pets().GetPombleConfig(Pets().GetEquippedPomble()).VoiceFamily);
    }

    GameHarness game;
};

TEST_F(PetVoice, NeverUsesTheSameClipNumberTwiceInARow) {
    // The list begins and ends with "squish", so the same category also follows itself from one
    // round to the next.
    const char* categories[] = {"squish", "happy", "sad", "idle", "yawn", "eatNom", "hungry", "squish"};
    std::string previous;
    for (int round = 0; round < 12; ++round) {
        for (const char* category : categories) {
            Pets().PlaySound(category, 0.0f);
            const std::string clip = Backend().GetStarted().back().clip;
            // Keeps the part from the last dash on, the clip's number and extension, so clips of
            // different categories can be compared.
            const std::string number = clip.substr(clip.rfind('-'));
            EXPECT_NE(number, previous) << clip << ": the index is shared by every category";
            previous = number;
        }
    }
    EXPECT_GT(Started("squish-1").size(), 0u);
    EXPECT_GT(Started("squish-2").size(), 0u);
    EXPECT_GT(Started("squish-3").size(), 0u);
}

TEST_F(PetVoice, ACategoryWithOneClipAlwaysPlaysIt) {
    // With a single clip there is no other index to choose, so the rule against repeats has to
    // give way.
    EquippedVoice().squishClips.resize(1);
    const std::string only = EquippedVoice().squishClips.front()->GetName();
    for (int i = 0; i < 5; ++i) {
        Pets().PlaySound("squish", 0.0f);
        EXPECT_EQ(Backend().GetStarted().back().clip, only);
    }
}

TEST_F(PetVoice, UnknownOrEmptyCategoriesStaySilent) {
    EquippedVoice().sadClips.clear();
    // Covers a category whose clips were removed, an unknown one, an empty name, and "Idle", which
    // differs from a real category only in case.
    for (const char* category : {"sad", "dance", "", "Idle"}) {
        Pets().PlaySound(category, 0.0f);
    }
    EXPECT_TRUE(Backend().GetStarted().empty());
}

TEST_F(PetVoice, TheSquishLoopFollowsTheSquishAndStopsOnRequest) {
    Pets().PlaySound("squish", 0.0f);
    const float squishLength = Pets().GetSoundSource().GetClip()->GetLength();
    // The source already counts as playing while its start is pending, but the backend records the
    // loop only once the squish has ended.
    EXPECT_TRUE(Pets().GetSquishLoopSource().IsPlaying()) << "scheduled";
    EXPECT_TRUE(Started("squish-loop").empty());
    game.Wait(squishLength + 0.05);
    ASSERT_EQ(Started("squish-loop").size(), 1u);
    game.Wait(3.0);
    EXPECT_TRUE(Pets().GetSquishLoopSource().IsPlaying()) << "it loops";
    Pets().StopSquishLoop();
    EXPECT_FALSE(Pets().GetSquishLoopSource().IsPlaying());

    Pets().PlaySound("squish", 0.0f);
    Pets().StopSquishLoop();
    game.Wait(1.0);
    // The one start counted is from the first half of the test; the second loop never began.
    EXPECT_EQ(Started("squish-loop").size(), 1u) << "a stop before the loop starts cancels it";
}

TEST_F(PetVoice, ADelayedSoundWaitsItsDelay) {
    Pets().PlaySound("idle", 1.0f);
    game.Wait(0.9);
    EXPECT_TRUE(Started("idle").empty());
    game.Wait(0.2);
    EXPECT_EQ(Started("idle").size(), 1u);
}

TEST_F(PetVoice, EachPetSpeaksWithItsFamilysVoice) {
    const struct {
        int pet;
        const char* family;
    } cases[] = {{1, "voices/bubbly/"}, {2, "voices/bright/"}, {7, "voices/mellow/"}};
    for (const auto& c : cases) {
        // The equipped pet is read from the store at each sound, so the change takes effect
        // without a restart.
        game.Store().SetInt("EquippedPomble", c.pet);
        Pets().PlaySound("happy", 0.0f);
        EXPECT_NE(Backend().GetStarted().back().clip.find(c.family), std::string::npos) << "pet " << c.pet;
    }
}

TEST_F(PetVoice, TheBestieCallsAtALittleDifferentPitchEachTime) {
    game::BestieManager& besties = game::AppManager::instance->GetBestieManager();
    for (int i = 0; i < 20; ++i) {
        besties.PlaySound();
    }
    // Both start outside the allowed range, so the first clip replaces them. With no clip
    // recorded, the last check would compare 2 with 0 and fail.
    float lowest = 2.0f;
    float highest = 0.0f;
    for (const engine::NullAudioBackend::Started& started : Backend().GetStarted()) {
        EXPECT_EQ(started.clip, "sounds/bestie/bestie.wav");
        lowest = std::min(lowest, started.pitch);
        highest = std::max(highest, started.pitch);
    }
    EXPECT_GE(lowest, 0.9f);
    EXPECT_LE(highest, 1.1f);
    EXPECT_LT(lowest, highest);
}

} // namespace
