/*
 * Tests the include checker on a small made-up tree, then uses it on the project's own sources.
 * Both tests go through the same LayerRules. The fixture table drives the first one: WriteFixture
 * puts its files on disk, while SourcesIn and ExpectedIn derive from it what the report should
 * hold. A new case therefore needs just one new row in the table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "layers/IncludeChecker.h"
#include "support/TempDir.h"

namespace {

using testing_support::ForbiddenHeaders;
using testing_support::IncludeChecker;
using testing_support::IncludeViolation;
using testing_support::LayerReport;
using testing_support::LayerRule;
using testing_support::TempDir;

// Only the engine talks to the libraries; the game and the app reach them through its interfaces.
const std::vector<ForbiddenHeaders> LibraryHeaders = {
    {"SDL", {"SDL"}}, // SDL.h, SDL2/..., SDL_image.h, SDL_ttf.h, SDL_mixer.h
    {"fontconfig", {"fontconfig/"}},
    {"SQLite", {"sqlite3"}},
    {"libcurl", {"curl/"}},
    {"OpenSSL", {"openssl/"}},
    {"Box2D", {"box2d/"}},
    {"Bullet", {"bt", "Bullet", "LinearMath/"}},
    {"V4L2", {"libv4l", "linux/videodev2.h"}},
    {"libnotify", {"libnotify/", "glib", "gio/", "gobject/"}},
};

// The game and the app share the library table. The engine may include libraries but neither of
// the layers above it. Prefixes are compared from the start of the name, so
// engine/app/Application.h does not fall under "app/".
const std::vector<LayerRule> LayerRules = {
    {"game", LibraryHeaders},
    {"app", LibraryHeaders},
    {"engine", {{"the game", {"game/"}}, {"the app", {"app/"}}}},
};

// This text must match the expected strings of the fixture table exactly, as in "app/main.cpp:3
// includes <SDL.h>, a header of SDL".
std::string Describe(const IncludeViolation& violation) {
    return violation.file + ":" + std::to_string(violation.line) + " includes " + violation.header +
           ", a header of " + violation.owner;
}

std::vector<std::string> Describe(const std::vector<IncludeViolation>& violations) {
    std::vector<std::string> lines;
    std::ranges::transform(violations, std::back_inserter(lines),
                           [](const IncludeViolation& violation) { return Describe(violation); });
    return lines;
}

// An empty expected value means that the include is allowed, or that the file is of a kind the
// checker does not read.
struct FixtureFile {
    std::string path;
    std::string include;
    std::optional<std::string> expected; // the violation's description, if any
};

// A small tree of one include line per file, written on line 3 after a guard and a blank line.
const std::vector<FixtureFile> FixtureFiles = {
    {"game/Misc/SaveFile.cpp", "#include <sqlite3.h>",
     "game/Misc/SaveFile.cpp:3 includes <sqlite3.h>, a header of SQLite"},
    {"game/Minigame/Ball.h", "#include <box2d/box2d.h>",
     "game/Minigame/Ball.h:3 includes <box2d/box2d.h>, a header of Box2D"},
    {"game/Minigame/Taco.hpp", "#  include   <BulletDynamics/Dynamics/btRigidBody.h>",
     "game/Minigame/Taco.hpp:3 includes <BulletDynamics/Dynamics/btRigidBody.h>, a header of Bullet"},
    {"game/Misc/Upload.cpp", "#include \"curl/curl.h\" // quoted, still the library's",
     "game/Misc/Upload.cpp:3 includes \"curl/curl.h\", a header of libcurl"},
    {"game/Misc/Meters.h", "#include \"engine/store/Store.h\"", std::nullopt},
    {"game/Misc/Maths.h", "#include <glm/vec2.hpp>", std::nullopt},
    {"game/Misc/notes.txt", "#include <sqlite3.h>", std::nullopt},
    {"app/main.cpp", "#include <SDL.h>", "app/main.cpp:3 includes <SDL.h>, a header of SDL"},
    {"app/Camera.cpp", "#include <linux/videodev2.h>",
     "app/Camera.cpp:3 includes <linux/videodev2.h>, a header of V4L2"},
    {"app/Notify.cpp", "#include <glib.h>", "app/Notify.cpp:3 includes <glib.h>, a header of libnotify"},
    {"app/Runner.cpp", "#include \"engine/app/Application.h\"", std::nullopt},
    {"engine/ui/Canvas.cpp", "#include \"game/UI/HomeScreen.h\"",
     "engine/ui/Canvas.cpp:3 includes \"game/UI/HomeScreen.h\", a header of the game"},
    {"engine/text/Fonts.cpp", "#include \"../../game/Misc/Maths.h\"",
     "engine/text/Fonts.cpp:3 includes \"../../game/Misc/Maths.h\", a header of the game"},
    {"engine/app/Loop.cpp", "#include <app/HeadlessDriver.h>",
     "engine/app/Loop.cpp:3 includes <app/HeadlessDriver.h>, a header of the app"},
    {"engine/app/Presentation.cpp", "#include \"engine/app/Application.h\"", std::nullopt},
    {"engine/store/Store.cpp", "#include <sqlite3.h>", std::nullopt},
};

// The whole tree must be written before the first check, because quoted includes are resolved
// against files on disk: "../../game/Misc/Maths.h" in engine/text/Fonts.cpp is found as the game's
// header only once that file exists.
void WriteFixture(const TempDir& tree) {
    for (const FixtureFile& file : FixtureFiles) {
        const std::filesystem::path path = tree / file.path;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << "#pragma once\n\n" << file.include << "\n#include <string>\n";
    }
}

// The slash after the folder keeps a name that merely begins alike, such as "gameplay/", out of
// "game". For "app" this gives three descriptions, since Runner.cpp has none.
std::vector<std::string> ExpectedIn(const std::string& folder) {
    std::vector<std::string> expected;
    for (const FixtureFile& file : FixtureFiles) {
        if (file.path.starts_with(folder + "/") && file.expected) {
            expected.push_back(*file.expected);
        }
    }
    std::ranges::sort(expected);
    return expected;
}

// Text files are left out because the checker reads only .h, .hpp and .cpp. For "game" six of the
// seven rows remain: notes.txt holds a forbidden include and must still be passed over.
std::vector<std::string> SourcesIn(const std::string& folder) {
    std::vector<std::string> sources;
    for (const FixtureFile& file : FixtureFiles) {
        if (file.path.starts_with(folder + "/") && !file.path.ends_with(".txt")) {
            sources.push_back(file.path);
        }
    }
    std::ranges::sort(sources);
    return sources;
}

TEST(LayerIncludes, TheCheckerNamesEachFileLineAndHeaderThatCrossesALayer) {
    const TempDir tree;
    WriteFixture(tree);
    const IncludeChecker checker(tree.Path());
    for (const LayerRule& rule : LayerRules) {
        const LayerReport report = checker.Check(rule);
        // filesRead is compared unsorted, so the order the checker promises is tested along with
        // the set of files.
        EXPECT_EQ(report.filesRead, SourcesIn(rule.folder)) << rule.folder;
        std::vector<std::string> found = Describe(report.violations);
        // The expected list is sorted as text, so the found one must be too; the checker itself
        // reports in order of file and line.
        std::ranges::sort(found);
        EXPECT_EQ(found, ExpectedIn(rule.folder)) << rule.folder;
    }
}

// Uses the real source tree, so a forbidden include added to any of the three layers fails here.
TEST(LayerIncludes, NoFileOfTheTreeIncludesAHeaderItsLayerMustNotSee) {
    const IncludeChecker checker(POMBLE_SOURCE_DIR);
    for (const LayerRule& rule : LayerRules) {
        const LayerReport report = checker.Check(rule);
        // A renamed or missing folder would give no violations and pass without having checked
        // anything; this makes it fail instead.
        EXPECT_FALSE(report.filesRead.empty())
            << "no source file under " << POMBLE_SOURCE_DIR << "/" << rule.folder;
        for (const IncludeViolation& violation : report.violations) {
            // ADD_FAILURE does not end the test, so one run lists every violation in all layers.
            ADD_FAILURE() << Describe(violation);
        }
    }
}

} // namespace
