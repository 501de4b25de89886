/*
 * Plays one half-second clip through simulated seconds and checks where its time lands and when
 * playing ends. Each test starts from the fixture's component and clip, then alternates Play,
 * RunSeconds and reads of the normalized time. Time and speed are set on the clip state, which
 * keeps its place between calls, so Play goes on from there.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimTestApp.h"
#include "engine/anim/LegacyAnimation.h"
#include "engine/core/GameObject.h"

namespace {

using anim_test::AnimTestApp;
using Wrap = engine::LegacyAnimation::WrapMode;

class LegacyAnimationTest : public ::testing::Test {
protected:
    static constexpr const char* Clip = "slatClose";

    AnimTestApp test;
    // Members initialise in declaration order: the component needs test built above it, and the
    // clip needs blinds.
    engine::LegacyAnimation& blinds = test.object.AddComponent<engine::LegacyAnimation>();
    engine::LegacyAnimation::ClipState& clip = blinds.AddClip(Clip, 0.5f);

    float Shut() const { return clip.GetNormalizedTime(); }
};

TEST_F(LegacyAnimationTest, ForwardsRunsToTheEndAndStopsThere) {
    ASSERT_TRUE(blinds.Play(Clip));
    test.RunSeconds(0.25f);
    EXPECT_FLOAT_EQ(Shut(), 0.5f);
    EXPECT_TRUE(blinds.IsPlaying(Clip));
    test.RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(Shut(), 1.0f);
    EXPECT_FALSE(blinds.IsPlaying());
    blinds.Play(Clip);
    EXPECT_FALSE(blinds.IsPlaying()) << "already shut: nothing left to play forwards";
    EXPECT_FLOAT_EQ(Shut(), 1.0f);
}

TEST_F(LegacyAnimationTest, BackwardsFromTheEndOpensAgain) {
    clip.SetTime(clip.GetLength());
    clip.SetSpeed(-1.0f);
    blinds.Play(Clip);
    test.RunSeconds(0.125f);
    // The time falls from 0.5 s by 0.125 s, and 0.375 / 0.5 is 0.75.
    EXPECT_FLOAT_EQ(Shut(), 0.75f);
    test.RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(Shut(), 0.0f);
    EXPECT_FALSE(blinds.IsPlaying());
}

TEST_F(LegacyAnimationTest, TurningBackHalfWayGoesOnFromThatPoint) {
    blinds.Play(Clip);
    test.RunSeconds(0.375f);
    clip.SetSpeed(-1.0f);
    blinds.Play(Clip);
    test.RunSeconds(0.125f);
    // Play does not rewind: 0.375 s forwards less 0.125 s back leaves 0.25 s, half the clip.
    EXPECT_FLOAT_EQ(Shut(), 0.5f);
}

TEST_F(LegacyAnimationTest, LoopsWrapAndPlayStopsTheOtherClips) {
    auto& spin = blinds.AddClip("spin", 1.0f, Wrap::Loop);
    blinds.Play(Clip);
    blinds.Play("spin");
    EXPECT_FALSE(blinds.IsPlaying(Clip));
    test.RunSeconds(1.25f);
    // 1.25 s on a one-second loop wraps to 0.25.
    EXPECT_FLOAT_EQ(spin.GetNormalizedTime(), 0.25f);
    EXPECT_TRUE(blinds.IsPlaying("spin"));
    EXPECT_FLOAT_EQ(Shut(), 0.0f);
}

TEST_F(LegacyAnimationTest, AnUnknownClipIsLogged) {
    EXPECT_FALSE(blinds.Play("slatOpen"));
    EXPECT_TRUE(test.app.GetLog().Contains("[LegacyAnimation] model: no clip \"slatOpen\""));
    EXPECT_TRUE(blinds.Play()) << "the first clip is the default one";
    EXPECT_TRUE(blinds.IsPlaying(Clip));
}

} // namespace
