#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/DriverRun.h"

namespace {

using testing_support::DriverRun;
using testing_support::RunScript;
using testing_support::TempDir;

std::vector<std::string> Lines(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream stream(out);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Asks where fifteen pieces are, one for each move of a level.
std::string RectsOfFifteenPieces() {
    const int cells[15][2] = {{1, 1}, {2, 4}, {5, 2}, {3, 3}, {0, 5}, {4, 0}, {6, 3}, {2, 2},
                              {5, 5}, {1, 6}, {3, 1}, {4, 4}, {0, 2}, {6, 0}, {2, 5}};
    std::ostringstream script;
    for (const auto& cell : cells) {
        script << "rect Match3Piece_" << cell[0] << "_" << cell[1] << "\n";
    }
    return script.str();
}

// A drag from each piece onto its neighbour to the right (to the left in the last column), with
// time between for the board to settle.
std::string DragsAt(const std::vector<std::string>& rects) {
    std::ostringstream script;
    for (const std::string& rect : rects) {
        std::istringstream numbers(rect);
        int x = 0, y = 0, w = 0, h = 0;
        numbers >> x >> y >> w >> h;
        const int fromX = x + w / 2;
        const int fromY = y + h / 2;
        const int toX = fromX + (fromX < 900 ? w + 20 : -(w + 20));
        script << "press " << fromX << " " << fromY << "\nmove " << toX << " " << fromY
               << "\nrelease\nwait 3\n";
    }
    return script.str();
}

// The bestie's game from the disco room's list, played to its complete screen by a script on
// the real executable, seeded, and left for home.
TEST(Match3Script, ASeededRunFromTheBestieListEndsOnTheCompleteScreenAndKeepsItsScore) {
    TempDir dir;
    ASSERT_EQ(RunScript(dir,
                        "store set TutorialCompleted string true\nstore set SleepMeter int 90\n"
                        "store set BestieMeter int 60\nstore set IceCreamCones int 100\nquit\n",
                        "")
                  .exitCode,
              0);
    const std::string open =
        "wait 3\nclick BestieScreenButton\nclick playBestieMinigameButton\nclick Match3\n"
        "wait 1\nscene\ntap 540 800\nframes 30\n";
    const DriverRun board = RunScript(dir, open + RectsOfFifteenPieces() + "quit\n", "--seed 5");
    ASSERT_EQ(board.exitCode, 0) << board.out;
    std::vector<std::string> lines = Lines(board.out);
    ASSERT_EQ(lines.size(), 4u + 15u) << board.out;
    EXPECT_EQ(lines[3], "scn_minigame_match3");
    const std::vector<std::string> rects(lines.begin() + 4, lines.end());

    const DriverRun run =
        RunScript(dir,
                  open + DragsAt(rects) +
                      "active miniGameCompleteScreen\ntext currentScoreText\n"
                      "text currentConesText\nstore get HighScoreMatch3\nstore get IceCreamCones\n"
                      "click miniGameCompleteScreen/exitButton\nwait 1\nscene\nquit\n",
                  "--seed 5");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 4u + 7u) << run.out;
    EXPECT_EQ(lines[4], "true") << "out of moves, the run is over";
    const std::string& score = lines[5];
    const int cones = std::stoi(lines[6]);
    EXPECT_EQ(lines[7], score) << "the first run's score is the best";
    EXPECT_EQ(lines[8], std::to_string(100 + cones));
    EXPECT_EQ(lines[9], "ok");
    EXPECT_EQ(lines[10], "scn_master");
}

} // namespace
