/*
 * Checks how a JSON file is read: a whole object comes back as a value, and anything else as an
 * empty result with a fault that starts with the file's path. The parameterised test writes each
 * bad content to a temporary folder and compares the start of the fault. The last test uses the
 * overload that takes a log, where a fault is logged under the reader's lead.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>

#include "engine/data/JsonFile.h"
#include "engine/log/Log.h"
#include "support/TempDir.h"

namespace {

using testing_support::TempDir;

struct FaultCase {
    const char* name;
    const char* content; // nullptr: no such file
    const char* fault;   // after the file's name
};

// GoogleTest picks this up to show a failing case by its name rather than as raw bytes.
void PrintTo(const FaultCase& c, std::ostream* out) {
    *out << c.name;
}

class JsonFileFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(JsonFileFault, NamesTheFileAndWhatIsWrong) {
    const FaultCase& c = GetParam();
    TempDir dir;
    const std::filesystem::path file = dir / "data.json";
    // Null and "" are different cases: null leaves the file out, while "" makes an empty file that
    // fails in the parser.
    if (c.content != nullptr) {
        std::ofstream(file) << c.content;
    }
    std::string fault;
    EXPECT_FALSE(engine::JsonFile::Read(file, fault));
    // Only the beginning is compared, since the parser adds its own details after it.
    EXPECT_TRUE(fault.starts_with(file.string() + c.fault)) << fault;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JsonFileFault,
    ::testing::Values(FaultCase{"Missing", nullptr, " cannot be read: no such file"},
                      FaultCase{"Empty", "", " is not valid JSON: [json.exception.parse_error.101]"},
                      FaultCase{"CutShort", R"({"a": [1, 2)", " is not valid JSON: "},
                      FaultCase{"AList", "[]", " is not a JSON object but array"},
                      FaultCase{"AText", R"("sounds")", " is not a JSON object but string"}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return info.param.name; });

TEST(JsonFile, AFolderOrANameTooLongIsNotAFile) {
    TempDir dir;
    std::string fault;
    EXPECT_FALSE(engine::JsonFile::Read(dir.Path(), fault));
    EXPECT_EQ(fault, dir.Path().string() + " cannot be read: a folder, not a file");
    // With its ending the name has 305 characters, more than the 255 bytes that common Linux file
    // systems allow.
    const std::filesystem::path tooLong = dir / (std::string(300, 'x') + ".json");
    EXPECT_FALSE(engine::JsonFile::Read(tooLong, fault));
    EXPECT_EQ(fault, tooLong.string() + " cannot be read: File name too long");
}

TEST(JsonFile, AnObjectIsReadWhole) {
    TempDir dir;
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // read.
    std::ofstream(dir / "data.json") << R"({"effects": {"click": "a.wav"}})";
    std::string fault;
    const std::optional<nlohmann::json> read = engine::JsonFile::Read(dir / "data.json", fault);
    ASSERT_TRUE(read);
    EXPECT_EQ((*read)["effects"]["click"], "a.wav");
    EXPECT_EQ(fault, "");
}

// Several readers of one broken file: the first names it, the others go without it quietly.
TEST(JsonFile, AFaultIsLoggedOnceWithTheLeadOfTheFirstReader) {
    TempDir dir;
    std::ofstream(dir / "sounds.json") << "[]";
    engine::Log log;
    EXPECT_FALSE(engine::JsonFile::Read(dir / "sounds.json", log, "[Sounds] no sounds: "));
    // The same file with another lead still returns nothing, but adds no second line.
    EXPECT_FALSE(engine::JsonFile::Read(dir / "sounds.json", log, "[Voices] no voices: "));
    ASSERT_EQ(log.GetLines().size(), 1u);
    EXPECT_EQ(log.GetLines().front(),
              "[Sounds] no sounds: " + (dir / "sounds.json").string() + " is not a JSON object but array");
}

} // namespace
