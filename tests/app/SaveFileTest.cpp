/*
 * Makes a good save, then starts the game on it again while something blocks writing or after the
 * file has been damaged. RunUnder applies the blocking condition to a single run, and Damage
 * changes the file between runs. A blocked save must still be read and stay unchanged byte for
 * byte; a damaged one must be moved aside whole, named in the log and followed by a fresh start. A
 * last test covers a save that cannot be created at all.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "support/DriverRun.h"
#include "support/StoreLock.h"

namespace {

namespace fs = std::filesystem;
using testing_support::DriverRun;
using testing_support::RunScript;
using testing_support::StoreLock;
using testing_support::TempDir;

// What stands between the game and a good save at start.
enum class Condition { None, DiskFull, Locked, ReadOnlyFolder };

// The cases use either a condition or damage, not both; the test takes its expectations from
// IsDamage.
struct SaveCase {
    const char* name;
    Condition condition;
    // A negative value means no cut; 0 would count as damage and empty the file.
    long cutTo = -1;       // the file truncated to this many bytes
    bool zeroPage = false; // its second page overwritten with zeros

    bool IsDamage() const { return cutTo >= 0 || zeroPage; }
};

void PrintTo(const SaveCase& c, std::ostream* out) {
    *out << c.name;
}

// SQLite's default page size. The cut and the zeroed range are measured by it, so the second page
// covers bytes 4096 to 8191.
constexpr long PageSize = 4096;
// Gives two values after the log lines: the player's id, then the candy.
const char* const Check = "log\nstore get user_id\nstore get Candy\nquit\n";

// Binary mode keeps the bytes as they are, so two results can be compared to show that a file has
// not changed.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Answers {
    std::vector<std::string> values;
    std::vector<std::string> log;
};

Answers Split(const std::string& out) {
    Answers answers;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        (line.starts_with("log: ") ? answers.log : answers.values).push_back(line);
    }
    return answers;
}

std::vector<std::string> LinesWith(const std::vector<std::string>& lines, const std::string& fragment) {
    std::vector<std::string> found;
    for (const std::string& line : lines) {
        if (line.find(fragment) != std::string::npos) {
            found.push_back(line);
        }
    }
    return found;
}

// Lists the saves moved aside in the data folder. SQLite's -wal and -shm companions may carry the
// same prefix and are left out, so that one moved save counts as one.
std::vector<fs::path> MovedAside(const fs::path& data) {
    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(data)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("store.db.damaged-") && !name.ends_with("-wal") && !name.ends_with("-shm")) {
            aside.push_back(entry.path());
        }
    }
    return aside;
}

void Damage(const SaveCase& c, const fs::path& store) {
    if (c.cutTo >= 0) {
        fs::resize_file(store, static_cast<std::uintmax_t>(c.cutTo));
    }
    if (c.zeroPage) {
        // Opening for both reading and writing keeps the existing content; opening for writing
        // alone would empty the file first.
        std::fstream file(store, std::ios::in | std::ios::out | std::ios::binary);
        // Skips the first page, so the file keeps its header and its length and just the second
        // page is lost.
        file.seekp(PageSize);
        file << std::string(PageSize, '\0');
    }
}

// chmod stops no one who runs as root: there the game runs as an unprivileged user instead.
DriverRun RunInReadOnlyFolder(const TempDir& dir, const std::string& script) {
    const fs::perms readable = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const fs::perms enterable = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    // The test folder gets mode 755, so that another user can enter it too; below it the data
    // folder gets 555 and the save 444. A folder needs its execute bits to be entered, not just
    // its read bits.
    fs::permissions(dir.Path(), readable | enterable | fs::perms::owner_write);
    fs::permissions(dir / "data", readable | enterable);
    fs::permissions(dir / "data" / "store.db", readable);
    const DriverRun run = RunScript(
        dir, script, "", geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups" : "");
    // Gives the owner the write permission back, without which the files in the folder could not
    // be removed. The save itself stays read-only.
    fs::permissions(dir / "data", fs::perms::owner_write, fs::perm_options::add);
    return run;
}

// The condition ends with the run it is meant for, so the caller can start the game again
// afterwards under normal conditions.
DriverRun RunUnder(Condition condition, const TempDir& dir, const std::string& script) {
    switch (condition) {
    case Condition::DiskFull:
        // Too little room for the file SQLite keeps beside the save.
        return RunScript(dir, script, "", "ulimit -f 4;");
    case Condition::Locked: {
        // Held until the block ends, which is after RunScript has returned.
        const StoreLock lock(dir / "data" / "store.db");
        return RunScript(dir, script, "");
    }
    case Condition::ReadOnlyFolder:
        return RunInReadOnlyFolder(dir, script);
    case Condition::None:
        break;
    }
    return RunScript(dir, script, "");
}

class SaveFile : public ::testing::TestWithParam<SaveCase> {};

TEST_P(SaveFile, AGoodSaveIsNeverReplacedAndADamagedOneIsMovedAsideAndNamed) {
    const SaveCase& c = GetParam();
    TempDir dir;
    // The id is the one thing this script prints, so the first output line, quotes included,
    // identifies the player later on.
    const DriverRun made = RunScript(
        dir, "store set TutorialCompleted string true\nstore set Candy int 777\nstore get user_id\nquit\n",
        "--clock \"2026-03-07 18:00:00\"");
    ASSERT_EQ(made.exitCode, 0) << made.out;
    const std::string player = made.out.substr(0, made.out.find('\n'));
    const fs::path store = dir / "data" / "store.db";
    // Data left in a -wal file would escape the damage done to store.db, and the case would no
    // longer test what it says.
    ASSERT_FALSE(fs::exists(store.string() + "-wal")) << "a clean quit leaves everything in the file";
    // Both the cut at 5996 bytes and the zeroed page need a complete second page to act on.
    ASSERT_GE(fs::file_size(store), static_cast<std::uintmax_t>(2 * PageSize));
    Damage(c, store);
    // Taken after the damage, so the file moved aside is compared with the damaged bytes, not with
    // the good save.
    const std::string before = Bytes(store);

    const DriverRun run = RunUnder(c.condition, dir, Check);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const Answers answers = Split(run.out);
    ASSERT_EQ(answers.values.size(), 2u) << run.out;
    const std::vector<fs::path> aside = MovedAside(dir / "data");
    // Without damage the player's id and the 777 candies must be read even though nothing can be
    // written.
    if (!c.IsDamage()) {
        EXPECT_EQ(answers.values[0], player);
        EXPECT_EQ(answers.values[1], "777");
        EXPECT_TRUE(aside.empty());
        EXPECT_EQ(Bytes(store), before);
        EXPECT_EQ(LinesWith(answers.log, store.string() + " cannot be written now").size(), 1u) << run.out;
        // Starts once more with the condition gone, to show that the blocked run left no fresh
        // save in place of the player's.
        const DriverRun later = RunScript(dir, "store get user_id\nstore get Candy\nquit\n", "");
        EXPECT_EQ(later.out, player + "\n777\n") << "the save is still the player's";
        return;
    }
    // A fresh save holds 5 candies, the damaged one held 777.
    EXPECT_EQ(answers.values[1], "5") << "a fresh start";
    // Must hold before front() is used below; an empty list has no first element.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Bytes(aside.front()), before);
    EXPECT_EQ(LinesWith(answers.log, store.string() + " could not be read as a save").size(), 1u) << run.out;
    EXPECT_EQ(LinesWith(answers.log, "moved it to " + aside.front().string()).size(), 1u) << run.out;
}

// PageSize + 1900 cuts at byte 5996, inside the second page. The last case passes -1 so that the
// file keeps its length.
INSTANTIATE_TEST_SUITE_P(Cases, SaveFile,
                         ::testing::Values(SaveCase{"DiskFullAtStart", Condition::DiskFull},
                                           SaveCase{"LockedByAnotherProcess", Condition::Locked},
                                           SaveCase{"ReadOnlyFolder", Condition::ReadOnlyFolder},
                                           SaveCase{"CutInTheHeader", Condition::None, 50},
                                           SaveCase{"CutInTheFirstPage", Condition::None, 2000},
                                           SaveCase{"CutInTheSecondPage", Condition::None, PageSize + 1900},
                                           SaveCase{"ZeroedPage", Condition::None, -1, true}),
                         [](const ::testing::TestParamInfo<SaveCase>& info) { return info.param.name; });

// A plain file takes the place of the data folder, so store.db cannot be created beneath it. The
// empty output shows that the script's echo was not reached.
TEST(SaveFile, AStoreThatCannotBeMadeStopsTheGameWithOneLine) {
    TempDir dir;
    std::ofstream(dir / "data") << "a file where the save folder should be";
    const DriverRun run = RunScript(dir, "echo running\nquit\n", "");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    std::ifstream errors(dir / "errors.txt");
    std::string line;
    std::getline(errors, line);
    EXPECT_TRUE(line.starts_with("error: " + (dir / "data" / "store.db").string() + " cannot be created"))
        << line;
    EXPECT_NE(line.find("the game cannot run without its save"), std::string::npos) << line;
}

} // namespace
