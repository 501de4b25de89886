#include <gtest/gtest.h>

#include <SDL.h>

#include "app/WindowLoop.h"
#include "engine/app/FramePacer.h"
#include "engine/app/SdlWindow.h"
#include "support/HomeHarness.h"
#include "support/ScopedEnvironment.h"

namespace {

using testing_support::HomeHarness;

SDL_Event WindowEvent(Uint8 change) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = change;
    return event;
}

SDL_Event AppEvent(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

// The player at the window, on the manual clock: a frame lasts a quarter of a second; the player
// may leave for a while, and the event of their return comes once that time has passed, whether
// the loop ran frames meanwhile or waited for the next event.
class PlayerAtTheWindow final : public engine::FramePacer {
public:
    // A quarter is exact in binary, so counting down 720 seconds frame by frame ends at exactly
    // zero, after 2880 frames.
    static constexpr float FrameSeconds = 0.25f;

    explicit PlayerAtTheWindow(engine::ManualClock& clock)
        : _clock(clock) {}

    // The leaving event is queued at once, while the return is kept until Pass has used up the
    // seconds. SDL copies a pushed event, so the local variable may go out of scope.
    void LeaveFor(double seconds, const SDL_Event& leaving, const SDL_Event& back) {
        _secondsUntilBack = seconds;
        _back = back;
        SDL_Event event = leaving;
        SDL_PushEvent(&event);
    }
    bool IsAway() const { return _secondsUntilBack > 0.0; }

    float PaceFrame(int) override {
        Pass(FrameSeconds);
        return FrameSeconds;
    }
    void WaitForEvent() override {
        // Failing here ends the call and marks the test as failed, where a real wait would hang.
        ASSERT_TRUE(IsAway()) << "a wait with no event to come would never end";
        Pass(_secondsUntilBack);
    }

private:
    // Moves the clock first, so the return is queued at a time when the absence has already
    // passed. The early exit keeps the return event from being queued a second time by later
    // frames.
    void Pass(double seconds) {
        _clock.Advance(seconds);
        if (!IsAway()) {
            return;
        }
        _secondsUntilBack -= seconds;
        if (!IsAway()) {
            SDL_PushEvent(&_back);
        }
    }

    engine::ManualClock& _clock;
    double _secondsUntilBack = 0.0;
    SDL_Event _back{};
};

struct ForegroundLoss {
    const char* name;
    SDL_Event leaving;
    SDL_Event back;
};

// GoogleTest finds this by its name and argument type and prints the label in messages instead of
// the raw bytes of the events.
void PrintTo(const ForegroundLoss& loss, std::ostream* out) {
    *out << loss.name;
}

class WindowInTheBackground : public ::testing::TestWithParam<ForegroundLoss> {};

// Paused while away, the game applies the whole absence once when it comes back: 720 seconds
// are 20 energy, 4 fullness, 6 happiness and 12 bestie happiness.
TEST_P(WindowInTheBackground, TheTimeAwayIsCountedOnce) {
    HomeHarness game({"store set SleepMeter int 80", "store set HungerMeter int 80",
                      "store set HappyMeter int 80", "store set BestieMeter int 80"});
    // SDL's dummy driver opens a window without a display. The variable must be set before the
    // window is opened.
    const testing_support::ScopedEnvironment dummyVideo("SDL_VIDEODRIVER", "dummy");
    std::string error;
    const std::unique_ptr<engine::SdlWindow> window = engine::SdlWindow::Open({}, error);
    ASSERT_NE(window, nullptr) << error;
    PlayerAtTheWindow player(game.Clock());
    app::WindowLoop loop(game.App(), *window, player);
    // One ordinary frame runs before the departure, so the loop is seen working in the foreground
    // and the leaving time is read after it.
    ASSERT_TRUE(loop.RunOnce());
    const std::int64_t leftAt = game.Clock().NowUnixSeconds();

    player.LeaveFor(720, GetParam().leaving, GetParam().back);
    while (player.IsAway()) {
        ASSERT_TRUE(loop.RunOnce());
    }
    // The loop above stops as soon as the return event is queued, not when it is handled. This
    // extra round lets the window loop take it and apply the absence.
    ASSERT_TRUE(loop.RunOnce());

    EXPECT_TRUE(game.App().HasFocus());
    // From 80 each, the meters lose 20, 4, 6 and 12. A second charge for the same time would show
    // as 40 instead of 60 energy.
    EXPECT_EQ(game.Store().GetInt("lastTimePlayed"), leftAt);
    EXPECT_EQ(game.Store().GetInt("SleepMeter"), 60);
    EXPECT_EQ(game.Store().GetInt("HungerMeter"), 76);
    EXPECT_EQ(game.Store().GetInt("HappyMeter"), 74);
    EXPECT_EQ(game.Store().GetInt("BestieMeter"), 68);
}

// Each entry pairs a way of leaving with its matching return. The names become part of the test
// names, so they may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Ways, WindowInTheBackground,
    ::testing::Values(ForegroundLoss{"AnotherWindowActive", WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
                                     WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)},
                      ForegroundLoss{"Minimised", WindowEvent(SDL_WINDOWEVENT_MINIMIZED),
                                     WindowEvent(SDL_WINDOWEVENT_RESTORED)},
                      ForegroundLoss{"Hidden", WindowEvent(SDL_WINDOWEVENT_HIDDEN),
                                     WindowEvent(SDL_WINDOWEVENT_SHOWN)},
                      ForegroundLoss{"SentToTheBackground", AppEvent(SDL_APP_WILLENTERBACKGROUND),
                                     AppEvent(SDL_APP_DIDENTERFOREGROUND)}),
    [](const ::testing::TestParamInfo<ForegroundLoss>& info) { return info.param.name; });

} // namespace
