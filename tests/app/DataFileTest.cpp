/*
 * Runs the game with one asset file replaced by broken content and checks how it reports that
 * file. Each case carries the content, the text the report must hold and whether the game can go
 * on. A case that stops the game is judged by its exit code and the first line of errors.txt, the
 * others by the scene they reach and the number of output lines holding the text. A last test
 * passes an unusable asset folder through the environment instead.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "support/AssetOverride.h"
#include "support/DriverRun.h"

namespace {

using testing_support::AssetOverride;
using testing_support::DriverRun;
using testing_support::RunScript;
using testing_support::TempDir;

// A data file damaged in one way, and the one line that names it.
struct DataFileCase {
    const char* name;
    const char* file; // under the asset folder
    std::string content;
    // For a case that stops the game, this is looked for in the first error line instead.
    std::string named; // the one log line holds this
    bool stops;        // the game cannot go on without the file
};

void PrintTo(const DataFileCase& c, std::ostream* out) {
    *out << c.name;
}

// Longer than the 255 bytes that common Linux file systems allow in one name, so opening such a
// file fails with "File name too long" rather than as a missing file.
const std::string TooLong(300, 'x');

// Damage to the pet list stops the game, whether the file is empty, broken, of the wrong shape or
// without entries; an empty or broken besties file does not. The expected texts for broken JSON
// end at the colon, before the parser's own words.
std::vector<DataFileCase> Cases() {
    return {
        {"EmptyPets", "catalogue/pets.json", "", "[PombleManager] no pets: ", true},
        {"BrokenPets", "catalogue/pets.json", R"({"pets": [{"id": 0,)",
         "catalogue/pets.json is not valid JSON: ", true},
        {"PetsNotAList", "catalogue/pets.json", R"({"pets": {}})",
         R"(catalogue/pets.json holds no "pets" list)", true},
        {"NoPetAtAll", "catalogue/pets.json", R"({"pets": []})", "catalogue/pets.json lists none", true},
        {"EmptyBesties", "catalogue/besties.json", "", "[BestieManager] no besties: ", false},
        {"BrokenBesties", "catalogue/besties.json", R"({"besties": [)",
         "catalogue/besties.json is not valid JSON: ", false},
        {"SoundsAList", "sounds/sounds.json", "[]", "sounds/sounds.json is not a JSON object but array",
         false},
        {"SoundNameTooLong", "sounds/sounds.json",
         R"({"effects": {"buttonClicked": ")" + TooLong + R"(.wav"}})", TooLong + ".wav: File name too long",
         false},
        {"AnimationTableAList", "anim/pomble.json", "[]", "anim/pomble.json is not a JSON object but array",
         false},
        {"AnimationMemberOfTheWrongType", "anim/pomble.json",
         R"({"states": [{"name": "idle", "clip": 5, "loop": "yes", "length": 1}]})",
         R"([Animator] pomble: "clip" wants a text, not number)", false},
        {"LanguageNameTooLong", "localisation/languages.json",
         R"({"tables": ["en-US", ")" + TooLong + R"("]})",
         TooLong + ".json cannot be read: File name too long", false},
        {"LanguageTableBroken", "localisation/fr-FR.json", "{",
         "localisation/fr-FR.json is not valid JSON: ", false},
        {"SettingsBroken", "settings.json", "{\"dev_mode\": ", "settings.json is not valid JSON: ", false},
        {"HomeLayoutAList", "home/layout.json", "[1, 2]", "home/layout.json is not a JSON object but array",
         false},
    };
}

// A line counts once however often it holds the fragment, and the whole output is searched, not
// just its log lines.
std::vector<std::string> LinesWith(const std::string& out, const std::string& fragment) {
    std::vector<std::string> found;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(fragment) != std::string::npos) {
            found.push_back(line);
        }
    }
    return found;
}

// A missing or empty errors.txt gives an empty string.
std::string FirstError(const TempDir& dir) {
    std::ifstream errors(dir / "errors.txt");
    std::string line;
    std::getline(errors, line);
    return line;
}

class DataFile : public ::testing::TestWithParam<DataFileCase> {};

TEST_P(DataFile, IsNamedInOneLineAndTheGameGoesOnWithoutItOrStops) {
    const DataFileCase& c = GetParam();
    const AssetOverride assets;
    assets.Write(c.file, c.content);
    TempDir dir;
    const DriverRun run =
        RunScript(dir, "store set TutorialCompleted string true\nwait 3\nscene\nlog\nquit\n", "");
    if (c.stops) {
        EXPECT_EQ(run.exitCode, 2);
        // The scene and log commands would have printed something, so empty output shows that the
        // script was not reached.
        EXPECT_EQ(run.out, "");
        const std::string error = FirstError(dir);
        EXPECT_TRUE(error.starts_with("error: the game cannot run without a pet: ")) << error;
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
        // The folder is new, so a store.db here would mean that the save was made before the pets
        // were checked.
        EXPECT_FALSE(std::filesystem::exists(dir / "data" / "store.db")) << "the save is not touched";
        return;
    }
    EXPECT_EQ(run.exitCode, 0) << FirstError(dir);
    // Neither store set nor wait prints, which makes the scene's answer the first line.
    EXPECT_TRUE(run.out.starts_with("scn_master\n")) << run.out;
    EXPECT_EQ(LinesWith(run.out, c.named).size(), 1u) << run.out;
}

INSTANTIATE_TEST_SUITE_P(Cases, DataFile, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<DataFileCase>& info) { return info.param.name; });

// The 300-character last part of the path makes the folder lookup fail. Unlike a damaged pet list
// this does not stop the game: it logs the folder and still reaches the home.
TEST(DataFile, AnAssetFolderNameTooLongIsNamedAndTheShippedFilesAreUsed) {
    TempDir dir;
    const DriverRun run =
        RunScript(dir, "wait 3\nscene\nlog\nquit\n", "", "POMBLE_ASSET_DIR=" + (dir / TooLong).string());
    EXPECT_EQ(run.exitCode, 0) << FirstError(dir);
    EXPECT_TRUE(run.out.starts_with("scn_master\n")) << run.out;
    EXPECT_EQ(LinesWith(run.out, "[data] POMBLE_ASSET_DIR " + (dir / TooLong).string() +
                                     " is not a folder the game can read (File name too long)")
                  .size(),
              1u)
        << run.out;
}

} // namespace
