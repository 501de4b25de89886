#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "engine/app/FrameDeadline.h"

namespace {

using engine::FrameDeadline;
using Milliseconds = std::chrono::duration<double, std::milli>;

FrameDeadline::Clock::time_point At(double milliseconds) {
    return FrameDeadline::Clock::time_point(
        std::chrono::duration_cast<FrameDeadline::Clock::duration>(Milliseconds(milliseconds)));
}

double Ms(FrameDeadline::Clock::time_point at) {
    return Milliseconds(at.time_since_epoch()).count();
}

// Frames at 50 fps (20 ms) whose work ends at the given times: the deadlines stay on the 20 ms
// grid however late each wake-up or frame is, until a frame falls more than a period behind.
TEST(FrameDeadline, DeadlinesStayOnTheirGridUntilAFrameFallsAPeriodBehind) {
    struct Case {
        const char* what;
        std::vector<double> workEnds;  // when each frame asks for its deadline
        std::vector<double> deadlines; // what it is told
    };
    for (const Case& c : {
             Case{"frames that finish early wait for the grid", {5, 21, 41}, {20, 40, 60}},
             Case{"a late wake-up shortens the next wait", {5, 26, 41}, {20, 40, 60}},
             Case{"a slow frame within a period is caught up", {5, 35, 41, 61}, {20, 40, 60, 80}},
             Case{"a frame more than a period behind starts afresh", {5, 70, 75, 95}, {20, 70, 90, 110}},
         }) {
        FrameDeadline deadline(At(0));
        for (std::size_t i = 0; i < c.workEnds.size(); ++i) {
            EXPECT_NEAR(Ms(deadline.Next(50, At(c.workEnds[i]))), c.deadlines[i], 1e-3)
                << c.what << ", frame " << i;
        }
    }
}

TEST(FrameDeadline, NoRateMeansNoWait) {
    FrameDeadline deadline(At(0));
    EXPECT_EQ(deadline.Next(0, At(3)), At(3));
    EXPECT_EQ(deadline.Next(-1, At(4)), At(4));
    EXPECT_NEAR(Ms(deadline.Next(50, At(5))), 24.0, 1e-3) << "a rate set later counts from then";
}

TEST(FrameDeadline, FrameTimesAreTheGapsBetweenStartsLeavingOutPauses) {
    FrameDeadline deadline(At(0));
    EXPECT_NEAR(deadline.StartFrame(At(20)), 0.020f, 1e-6f);
    EXPECT_NEAR(deadline.StartFrame(At(45)), 0.025f, 1e-6f);
    deadline.Restart(At(5000));
    EXPECT_NEAR(Ms(deadline.Next(50, At(5001))), 5020.0, 1e-3) << "the grid counts from the end of the pause";
    EXPECT_NEAR(deadline.StartFrame(At(5020)), 0.020f, 1e-6f) << "the pause is not part of the frame";
}

} // namespace
