#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/anim/MotionCurve.h"
#include "engine/core/Transform.h"

namespace {

// Sampling a rotation curve blends exactly as glm::slerp between the Euler keys would, across
// turns large and small, the long way round, and before, between and after the keys.
TEST(MotionCurve, RotationsBlendAsASlerpBetweenTheKeys) {
    struct Case {
        const char* what;
        std::vector<glm::vec3> keys; // at evenly spaced times from 0 to 1
    };
    for (const Case& c : {
             Case{"a gauge's shake", {{0, 0, 0}, {0, 0, -5}, {0, 0, 5}, {0, 0, -4}, {0, 0, 0}}},
             Case{"a half turn and more", {{0, 0, 0}, {0, 170, 0}, {0, 350, 0}}},
             Case{"a turn too small to divide by", {{0, 0, 0}, {0, 0, 0.001f}}},
             Case{"about three axes", {{10, 20, 30}, {-40, 120, 5}, {90, -90, 180}}},
             Case{"a single key", {{0, 45, 0}}},
         }) {
        engine::MotionCurve curve;
        for (std::size_t i = 0; i < c.keys.size(); ++i) {
            const float time =
                c.keys.size() > 1 ? static_cast<float>(i) / static_cast<float>(c.keys.size() - 1) : 0.5f;
            curve.AddKey(time, c.keys[i]);
        }
        for (float time = -0.1f; time <= 1.1f; time += 0.0125f) {
            const engine::MotionCurve::Segment segment = curve.Find(time);
            const glm::quat expected =
                glm::slerp(engine::Transform::EulerToQuat(segment.from->value),
                           engine::Transform::EulerToQuat(segment.to->value), segment.fraction);
            const glm::quat sampled = curve.SampleRotation(time);
            for (int k = 0; k < 4; ++k) {
                EXPECT_FLOAT_EQ(sampled[k], expected[k]) << c.what << " at " << time;
            }
        }
    }
}

// A hint kept from sample to sample finds the same segment as a search, whatever order the times
// come in: a clip playing forwards and looping, a jump back, a jump ahead, a time on a key.
TEST(MotionCurve, AKeptHintFindsWhatASearchFinds) {
    engine::MotionCurve curve;
    for (const float time : {0.0f, 0.15f, 0.35f, 0.55f, 0.75f, 0.9f, 1.0f}) {
        curve.AddKey(time, {time * 10.0f, 0.0f, -time * 20.0f});
    }
    std::vector<float> times;
    for (float time = 0.0f; time < 2.5f; time += 0.013f) {
        times.push_back(time - static_cast<float>(static_cast<int>(time)));
    }
    times.insert(times.end(), {0.8f, 0.2f, 0.95f, 0.35f, 0.35f, 0.15f, -0.2f, 1.4f, 0.5f, 0.0f, 1.0f});
    // The keys around a time, found by walking them all.
    const auto search = [&curve](float time) {
        const auto& keys = curve.GetKeys();
        if (time <= keys.front().time || time >= keys.back().time) {
            const auto& held = time <= keys.front().time ? keys.front() : keys.back();
            return engine::MotionCurve::Segment{&held, &held, 0.0f};
        }
        std::size_t from = 0;
        while (keys[from + 1].time <= time) {
            ++from;
        }
        return engine::MotionCurve::Segment{
            &keys[from], &keys[from + 1], (time - keys[from].time) / (keys[from + 1].time - keys[from].time)};
    };
    std::size_t kept = 0;
    for (const float time : times) {
        const engine::MotionCurve::Segment searched = search(time);
        const engine::MotionCurve::Segment hinted = curve.Find(time, kept);
        EXPECT_EQ(hinted.from, searched.from) << "at " << time;
        EXPECT_EQ(hinted.to, searched.to) << "at " << time;
        EXPECT_EQ(hinted.fraction, searched.fraction) << "at " << time;
    }
}

TEST(MotionCurve, AKeyAddedAgainAtItsTimeReplacesItAndItsTurns) {
    engine::MotionCurve curve;
    curve.AddKey(0.0f, {0, 0, 0});
    curve.AddKey(1.0f, {0, 90, 0});
    curve.AddKey(1.0f, {0, 40, 0});
    EXPECT_EQ(curve.GetKeys().size(), 2u);
    EXPECT_NEAR(engine::Transform::QuatToEuler(curve.SampleRotation(0.5f)).y, 20.0f, 1e-3f);
}

} // namespace
