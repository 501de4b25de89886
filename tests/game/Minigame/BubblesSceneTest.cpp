#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/Minigame/Bubbles/BubblesAim.h"
#include "game/Minigame/Bubbles/BubblesContact.h"
#include "game/Minigame/Bubbles/BubblesFlight.h"
#include "game/Minigame/Bubbles/BubblesGameBubble.h"
#include "game/Minigame/Bubbles/BubblesGameController.h"
#include "support/MinigameHarness.h"

namespace {

using game::BubblesAim;
using game::BubblesCell;
using game::BubblesContact;
using game::BubblesFlight;
using game::BubblesGameController;
using game::BubblesGrid;
using testing_support::MinigameHarness;

constexpr const char* Scene = BubblesGameController::SceneName;
// Clear of the 20 energy a replay needs, clear of a full happiness, and at the top player level,
// so that the run's XP adds up without a level-up's rewards on top.
const std::vector<std::string> StoreSetup = {"store set SleepMeter int 100", "store set HappyMeter int 10",
                                             "store set PlayerLevel int 1000", "store set CurrentXP int 0"};

int RoundHalfToEven(const float value) {
    return static_cast<int>(std::nearbyint(value));
}

class BubblesSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness.OpenGame(Scene);
        ASSERT_EQ(Ask("scene"), Scene);
        controller = harness.GetController<BubblesGameController>();
        ASSERT_NE(controller, nullptr);
    }

    // The driver's answer without its line break.
    std::string Ask(const std::string& command) {
        std::string answer = harness.Command(command);
        while (!answer.empty() && answer.back() == '\n') {
            answer.pop_back();
        }
        return answer;
    }

    int StoredInt(const std::string& key) { return std::stoi(Ask("store get " + key)); }

    glm::vec2 ScreenPoint(const glm::vec3& world) const {
        return glm::vec2(controller->thisCamera->WorldToScreenPoint(world));
    }

    std::string PointText(const glm::vec2 point) const {
        return std::to_string(std::lround(point.x)) + " " + std::to_string(std::lround(point.y));
    }

    // Touches the screen at from, drags to to and lets go: the launcher aims and, once it has
    // turned that way, shoots.
    void Drag(const glm::vec2 from, const glm::vec2 to, const int holdFrames = 40) {
        harness.Command("press " + PointText(from));
        for (int frame = 0; frame < holdFrames; ++frame) {
            harness.Command("move " + PointText(to));
        }
        harness.Command("release");
    }

    bool IsLoaded() const {
        const game::BubblesGameBubble* loaded = controller->currentBubble.Get();
        return loaded != nullptr && !loaded->HasLaunched();
    }

    // Runs frames until the next bubble is loaded and may be aimed, or the complete screen shows.
    void WaitForTheNextShot() {
        for (int frame = 0; frame < 60 * 20; ++frame) {
            if ((IsLoaded() && controller->GetGame().CanShoot()) || harness.IsCompleteScreenShown()) {
                return;
            }
            harness.RunFrames(1);
        }
        FAIL() << "the next shot never came";
    }

    // How much a shot of that colour, stopped by that contact, is worth: what it pops and drops
    // first, then the size of the like group it joins, found on a copy of the rules' grid.
    int ShotValue(const int colour, const BubblesContact& contact, const glm::vec2 stoppedAt) const {
        BubblesGrid grid = controller->GetGrid();
        const std::optional<BubblesCell> hit =
            contact.kind == BubblesContact::Kind::Bubble ? std::optional(contact.cell) : std::nullopt;
        const game::BubblesShot shot = grid.AddBubble(colour, hit, stoppedAt, controller->GetLayout());
        const int joined = shot.stuckCell ? static_cast<int>(grid.FindGroup(*shot.stuckCell).size()) : 0;
        return shot.match.Count() * 100 + joined;
    }

    // The launcher's turn a careful player picks: of the turns a degree apart, the one whose shot
    // is worth the most, each flown through the rules' own path from where the loaded bubble
    // will be once the launcher has turned.
    float BestRotation() const {
        const glm::vec3 pivot = controller->shooter->GetPosition();
        const float reach = glm::length(controller->currentBubble->GetTransform().GetPosition() - pivot);
        const int colour = controller->currentBubble->GetBubbleType();
        float best = 0.0f;
        int bestValue = -1;
        for (int degrees = -59; degrees <= 59; ++degrees) {
            const glm::vec2 up = BubblesAim::UpDirection(static_cast<float>(degrees));
            const glm::vec3 loadedAt = pivot + glm::vec3(up * reach, 0.0f);
            BubblesFlight flight{glm::vec2(controller->bubblesPool->InverseTransformPoint(loadedAt)), up};
            const BubblesContact contact =
                controller->GetShotPath().Advance(flight, 1000.0f, controller->GetGrid());
            if (contact.kind == BubblesContact::Kind::None) {
                continue;
            }
            const int value = ShotValue(colour, contact, flight.position);
            if (value > bestValue) {
                bestValue = value;
                best = static_cast<float>(degrees);
            }
        }
        return best;
    }

    // A touch far enough along that turn for the launcher to take it to within a small fraction
    // of a degree.
    glm::vec2 TouchFor(const float rotation) const {
        const glm::vec3 pivot = controller->shooter->GetPosition();
        const glm::vec2 from = ScreenPoint(pivot);
        const glm::vec2 along =
            glm::normalize(ScreenPoint(pivot + glm::vec3(BubblesAim::UpDirection(rotation), 0.0f)) - from);
        return from + along * 600.0f;
    }

    // Every cell's bubble is shown exactly while the rules' grid holds one there, in its colour,
    // under its own name.
    void ExpectTheGridMirrored() {
        const BubblesGrid& grid = controller->GetGrid();
        for (int row = 0; row < BubblesGrid::ROWS; ++row) {
            for (int column = 0; column < BubblesGrid::COLUMNS; ++column) {
                const BubblesCell cell{row, column};
                const std::string name = "Bubble_" + std::to_string(row) + "_" + std::to_string(column);
                const bool holds = grid.HoldsBubble(cell);
                EXPECT_EQ(Ask("active " + name), holds ? "true" : "false") << name;
                const game::BubblesGameBubble& bubble = *controller->GetGridBubble(cell);
                EXPECT_EQ(bubble.GetGameObject().GetName(), name);
                if (holds) {
                    EXPECT_EQ(bubble.GetBubbleType(), grid.GetType(cell)) << name;
                }
            }
        }
    }

    // The pitches the sounds whose clip path holds fragment started at since the last call.
    std::vector<float> TakePitches(const std::string& fragment) {
        auto& backend = dynamic_cast<engine::NullAudioBackend&>(harness.App().GetAudio().GetBackend());
        std::vector<float> pitches;
        for (const engine::NullAudioBackend::Started& started : backend.GetStarted()) {
            if (started.clip.find(fragment) != std::string::npos) {
                pitches.push_back(started.pitch);
            }
        }
        return pitches;
    }

    struct RunTally {
        int shots = 0;
        int pops = 0;
        int highestLevel = 1;
    };

    // Plays every shot where it is worth the most, to the complete screen; after every shot the
    // scene mirrors the grid.
    RunTally PlayToTheCompleteScreen() {
        RunTally tally;
        while (!harness.IsCompleteScreenShown() && tally.shots < 400) {
            const glm::vec2 touch = TouchFor(BestRotation());
            const int scoreBefore = controller->GetScore();
            // Held until the launcher has all but finished turning, so the shot flies where planned.
            Drag(touch, touch, 120);
            ++tally.shots;
            WaitForTheNextShot();
            tally.pops += controller->GetScore() > scoreBefore ? 1 : 0;
            tally.highestLevel = std::max(tally.highestLevel, controller->GetGame().GetScore().GetLevel());
            if (!harness.IsCompleteScreenShown() && controller->GetGame().CanShoot()) {
                ExpectTheGridMirrored();
            }
        }
        return tally;
    }

    // Every shot and pop of the run was heard at a pitch in its range and every level passed
    // had its fanfare; every shake is over and the camera is back where it started.
    void ExpectTheRunsSoundsAndCamera(const RunTally& tally) {
        const std::vector<float> shotPitches = TakePitches("bubbles/shot");
        const std::vector<float> popPitches = TakePitches("bubbles/pop");
        EXPECT_EQ(static_cast<int>(shotPitches.size()), tally.shots);
        EXPECT_EQ(static_cast<int>(popPitches.size()), tally.pops);
        for (const float pitch : shotPitches) {
            EXPECT_TRUE(pitch >= 1.2f && pitch <= 1.4f) << pitch;
        }
        for (const float pitch : popPitches) {
            EXPECT_TRUE(pitch >= 0.95f && pitch <= 1.3f) << pitch;
        }
        EXPECT_EQ(TakePitches("bubbles/level-up").size(), static_cast<std::size_t>(tally.highestLevel - 1));
        EXPECT_EQ(controller->thisCamera->GetTransform().GetPosition(), controller->cameraInitPos);
        // The next run's sounds are counted from here.
        harness.TakeStarted("");
    }

    MinigameHarness harness{StoreSetup, MinigameHarness::Seeded(3)};
    BubblesGameController* controller = nullptr;
};

TEST_F(BubblesSceneTest, ARunStartsWithThreeFullRowsAndItsLabels) {
    EXPECT_EQ(controller->GetGrid().CountBubbles(), 27);
    ExpectTheGridMirrored();
    EXPECT_EQ(Ask("text movesText"), "15");
    EXPECT_EQ(Ask("text levelText"), "Level\\n1");
    EXPECT_EQ(Ask("text targetText"), "0 / 100");
    EXPECT_EQ(Ask("active levelDecoration1"), "true");
    EXPECT_EQ(Ask("active levelDecoration2"), "false");
    EXPECT_TRUE(IsLoaded());
}

struct AimCase {
    const char* name;
    glm::vec2 touch;
    // Which way the launcher turns: +1 left, -1 right, 0 not at all.
    int turn;
    bool shoots;
};

void PrintTo(const AimCase& c, std::ostream* out) {
    *out << c.name;
}

class BubblesSceneAim : public BubblesSceneTest, public ::testing::WithParamInterface<AimCase> {};

TEST_P(BubblesSceneAim, ATouchAimsAndItsReleaseShoots) {
    const AimCase& c = GetParam();
    harness.TakeStarted("");
    Drag(c.touch, c.touch);
    const float rotation = controller->targetRotation;
    EXPECT_EQ((rotation > 1.0f) - (rotation < -1.0f), c.turn) << rotation;
    EXPECT_EQ(controller->currentBubble->HasLaunched(), c.shoots);
    EXPECT_EQ(Ask("active previewDot1"), "false");
    const std::vector<std::string> shots = harness.TakeStarted("bubbles/shot");
    EXPECT_EQ(shots.size(), c.shoots ? 1u : 0u);
    if (c.shoots) {
        WaitForTheNextShot();
        EXPECT_EQ(Ask("text movesText"), "14");
        ExpectTheGridMirrored();
    }
}

// The launcher stands at the bottom centre; the top wall hangs under the top bar.
INSTANTIATE_TEST_SUITE_P(
    Touches, BubblesSceneAim,
    ::testing::Values(AimCase{"StraightUp", {540.0f, 1200.0f}, 0, true},
                      AimCase{"UpAndLeft", {240.0f, 1300.0f}, 1, true},
                      AimCase{"UpAndRight", {840.0f, 1300.0f}, -1, true},
                      // Too far to the side: the aim stays straight up, and the shot goes there.
                      AimCase{"LowAtTheRightEdge", {1070.0f, 300.0f}, 0, true},
                      AimCase{"AboveTheTopWall", {200.0f, 1850.0f}, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BubblesSceneTest, HeldTouchesShowTheFadingPreviewDots) {
    harness.Command("press 300 1200");
    harness.Command("move 300 1200");
    for (int dot = 1; dot <= BubblesGameController::MAX_PREVIEW_DOTS; ++dot) {
        EXPECT_EQ(Ask("active previewDot" + std::to_string(dot)), "true") << dot;
    }
    harness.Command("release");
    EXPECT_TRUE(controller->currentBubble->HasLaunched());
}

// Seeded runs as a careful player would play them, each to the complete screen and its rewards.
// Even careful play now and then passes no level, so it replays until a run has passed one and
// earned cones: the level-up and the rewards are seen whatever the seed.
TEST_F(BubblesSceneTest, SeededRunsReachTheCompleteScreenAndPayTheirRewards) {
    const int conesBefore = StoredInt("IceCreamCones");
    int allCones = 0;
    int xp = 0;
    int happiness = 10;
    int bestScore = 0;
    bool passedALevel = false;
    for (int run = 1; run <= 3 && !passedALevel; ++run) {
        if (run > 1) {
            ASSERT_EQ(Ask("click miniGameCompleteScreen/replayButton"), "ok");
            harness.RunFrames(1);
        }
        const RunTally tally = PlayToTheCompleteScreen();
        ASSERT_TRUE(harness.IsCompleteScreenShown());
        ExpectTheRunsSoundsAndCamera(tally);
        EXPECT_GT(tally.pops, 0);
        const int score = controller->GetScore();
        const int cones = controller->GetCones();
        allCones += cones;
        xp += RoundHalfToEven(static_cast<float>(cones) * 1.5f);
        happiness = std::min(100, happiness + RoundHalfToEven(static_cast<float>(cones) * 1.25f));
        bestScore = std::max(bestScore, score);
        EXPECT_EQ(Ask("text currentScoreText"), std::to_string(score));
        EXPECT_EQ(StoredInt("HighScoreBubbles"), bestScore);
        EXPECT_EQ(StoredInt("IceCreamCones"), conesBefore + allCones);
        EXPECT_EQ(StoredInt("CurrentXP"), xp);
        EXPECT_EQ(StoredInt("HappyMeter"), happiness);
        passedALevel = tally.highestLevel >= 2 && cones > 0;
    }
    EXPECT_TRUE(passedALevel);
}

// The hint shows a little after the start and again after every five seconds without a touch.
TEST_F(BubblesSceneTest, APlayerWhoWaitsIsShownHowToAim) {
    EXPECT_EQ(Ask("active pointerImage"), "false");
    harness.Wait(1.2);
    EXPECT_EQ(Ask("active pointerImage"), "true");
    harness.Wait(2.5);
    EXPECT_EQ(Ask("active pointerImage"), "false");
    harness.Command("press 540 1200");
    harness.Wait(4.5);
    EXPECT_EQ(Ask("active pointerImage"), "false");
    harness.Command("release");
    harness.Wait(5.5);
    EXPECT_EQ(Ask("active pointerImage"), "true");
}

// More falling effects than the pool holds at once: the oldest make way, and the grid and the
// loaded shot keep their bubbles.
TEST_F(BubblesSceneTest, ThePoolNeverRunsDry) {
    for (int burst = 0; burst < 10; ++burst) {
        controller->ExplodeAllBubbles();
    }
    const auto falling =
        std::count_if(controller->allBubbles.begin(), controller->allBubbles.end(), [](const auto& bubble) {
            return bubble->HasExploded() && bubble->GetGameObject().IsActiveSelf();
        });
    // Every cell owns a bubble, shown or not, and one more is loaded.
    const long cells = BubblesGrid::ROWS * BubblesGrid::COLUMNS;
    EXPECT_EQ(falling, static_cast<long>(controller->allBubbles.size()) - cells - 1);
    ExpectTheGridMirrored();
    EXPECT_TRUE(IsLoaded());
}

TEST_F(BubblesSceneTest, AReplayStartsAFreshRun) {
    while (!harness.IsCompleteScreenShown()) {
        Drag({540.0f, 1200.0f}, {540.0f, 1200.0f}, 1);
        WaitForTheNextShot();
    }
    ASSERT_EQ(Ask("click miniGameCompleteScreen/replayButton"), "ok");
    harness.RunFrames(1);
    EXPECT_FALSE(harness.IsCompleteScreenShown());
    EXPECT_EQ(controller->GetScore(), 0);
    EXPECT_EQ(controller->GetGrid().CountBubbles(), 27);
    EXPECT_EQ(Ask("text movesText"), "15");
    ExpectTheGridMirrored();
    EXPECT_TRUE(IsLoaded());
}

} // namespace
