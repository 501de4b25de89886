/*
 * Exercises engine::Store, which keeps ints and strings by name and saves them to an SQLite file
 * when flushed. The fixture gives each test its own folder and log, and most tests open the same
 * path in it. Persistence is shown by closing one store at the end of an inner block, or ending
 * the process that holds it, and then opening the file again. Where a test needs a sudden death or
 * a file size limit, a forked child takes it, so the test process itself is unaffected.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/log/Log.h"
#include "engine/store/Store.h"
#include "support/StoreLock.h"
#include "support/TempDir.h"

namespace {

using testing_support::StoreLock;
using testing_support::TempDir;

// Reads in binary so that two snapshots can be compared byte for byte. A file that cannot be
// opened gives an empty string, not an error.
std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class StoreTest : public ::testing::Test {
protected:
    // Every call opens the same path, so a later store sees just what earlier ones flushed. The
    // log is shared too, and its lines add up over all the opens of one test.
    std::unique_ptr<engine::Store> Open() { return engine::Store::Open(dir / "store.db", log); }

    TempDir dir;
    engine::Log log;
};

TEST_F(StoreTest, MissingKeysReadAsZeroOrTheDefault) {
    const auto store = Open();
    EXPECT_EQ(store->GetInt("Candy"), 0);
    EXPECT_EQ(store->GetString("lastPlayDate"), "");
    EXPECT_EQ(store->GetString("lastPlayDate", "none"), "none");
    EXPECT_FALSE(store->HasKey("Candy"));
    store->SetInt("Candy", 5);
    store->SetString("isSleeping", "notSleeping");
    EXPECT_TRUE(store->HasKey("Candy"));
    EXPECT_EQ(store->GetInt("Candy"), 5);
    EXPECT_EQ(store->GetString("isSleeping"), "notSleeping");
    // A key of the other kind reads as missing, but exists.
    EXPECT_EQ(store->GetInt("isSleeping"), 0);
    EXPECT_EQ(store->GetString("Candy", "x"), "x");
}

TEST_F(StoreTest, FlushedValuesComeBackAfterReopening) {
    {
        const auto store = Open();
        store->SetInt("Candy", -7);
        // The largest 32-bit signed int, to show that the top of the range survives the trip
        // through the file.
        store->SetInt("Big", 2147483647);
        // Quotes, a semicolon and a comment mark: the value has to come back as plain data,
        // whatever SQL the flush runs.
        store->SetString("user_id", "ab'c\"d; DROP TABLE prefs;--");
        // An empty string is a value, not an absence: after reopening, HasKey still has to find
        // it, although GetString would answer the same for a missing key.
        store->SetString("empty", "");
        ASSERT_TRUE(store->Flush());
    }
    const auto store = Open();
    EXPECT_EQ(store->GetInt("Candy"), -7);
    EXPECT_EQ(store->GetInt("Big"), 2147483647);
    EXPECT_EQ(store->GetString("user_id"), "ab'c\"d; DROP TABLE prefs;--");
    EXPECT_TRUE(store->HasKey("empty"));
    // Four different names were set, so any other count means a row was lost or one was added.
    EXPECT_EQ(store->Entries().size(), 4u);
}

TEST_F(StoreTest, DeleteAllEmptiesTheFileAtTheNextFlush) {
    {
        const auto store = Open();
        store->SetInt("a", 1);
        store->SetInt("b", 2);
        ASSERT_TRUE(store->Flush());
        // The rows a and b are already in the file here, so the next flush has to remove them
        // there and not just forget them in memory.
        store->DeleteAll();
        // Written after the wipe but before the flush: the flush has to clear first and write
        // second, or this value would go with the old ones.
        store->SetString("user_id", "kept");
        EXPECT_FALSE(store->HasKey("a"));
        ASSERT_TRUE(store->Flush());
    }
    const auto store = Open();
    ASSERT_EQ(store->Entries().size(), 1u);
    EXPECT_EQ(store->GetString("user_id"), "kept");
}

// The wipe belongs to the first flush after it: later flushes must not empty the table again.
TEST_F(StoreTest, FlushesAfterAWipeKeepWhatWasWrittenSince) {
    {
        const auto store = Open();
        store->SetInt("before", 1);
        ASSERT_TRUE(store->Flush());
        store->DeleteAll();
        store->SetString("user_id", "kept");
        ASSERT_TRUE(store->Flush());
        store->SetInt("Candy", 5);
        ASSERT_TRUE(store->Flush());
        // Nothing changed since the flush before. A wipe still pending here would empty the table
        // with no new values to put back.
        ASSERT_TRUE(store->Flush());
    }
    const auto store = Open();
    EXPECT_FALSE(store->HasKey("before"));
    EXPECT_EQ(store->GetString("user_id"), "kept");
    EXPECT_EQ(store->GetInt("Candy"), 5);
    EXPECT_EQ(store->Entries().size(), 2u);
}

TEST_F(StoreTest, AProcessKilledBetweenFlushesLeavesTheLastFlush) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // The child uses a log and a store of its own, opened after the fork, because an SQLite
        // connection must not be carried across one.
        engine::Log childLog;
        const auto store = engine::Store::Open(dir / "store.db", childLog);
        store->SetInt("Candy", 10);
        store->SetString("isSleeping", "isSleeping");
        store->Flush();
        // These two changes exist only in the child's memory: the reopened file must show 10, not
        // 99, and no Unflushed key.
        store->SetInt("Candy", 99);
        store->SetInt("Unflushed", 1);
        // SIGKILL cannot be caught, so no destructor runs and nothing gets a last chance to save.
        std::raise(SIGKILL);
    }
    int status = 0;
    // Waits for the child's end before opening the file, so that the two processes never use it at
    // once.
    waitpid(child, &status, 0);
    // A child that ended in any other way did not reach the kill, and the checks below would prove
    // nothing.
    ASSERT_TRUE(WIFSIGNALED(status));
    const auto store = Open();
    EXPECT_EQ(store->GetInt("Candy"), 10);
    EXPECT_EQ(store->GetString("isSleeping"), "isSleeping");
    EXPECT_FALSE(store->HasKey("Unflushed"));
}

TEST_F(StoreTest, AFileThatIsNotAStoreIsMovedAsideAndTheGameStartsEmpty) {
    const std::string garbage = "this is not a database, just some bytes\n";
    { std::ofstream(dir / "store.db") << garbage; }
    const auto store = Open();
    EXPECT_TRUE(store->Entries().empty());
    // Exactly one line: the damage is reported once, and that line names both the old path and the
    // new one.
    ASSERT_EQ(log.GetLines().size(), 1u);
    const std::string& line = log.GetLines().front();
    EXPECT_NE(line.find((dir / "store.db").string()), std::string::npos) << line;
    EXPECT_NE(line.find("store.db.damaged-"), std::string::npos) << line;

    // The end of the new name is not known here, so the file is looked for by the start of its
    // name.
    std::filesystem::path aside;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        if (entry.path().filename().string().starts_with("store.db.damaged-") &&
            entry.path().extension() != ".db-wal") {
            aside = entry.path();
        }
    }
    ASSERT_FALSE(aside.empty());
    std::ifstream kept(aside);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), garbage);

    // The replacement has to be a working store at the original path, not just an empty one in
    // memory. The second Open below reads the file while this store is still open.
    store->SetInt("Candy", 5);
    ASSERT_TRUE(store->Flush());
    EXPECT_EQ(Open()->GetInt("Candy"), 5);
}

TEST_F(StoreTest, ADatabaseOfSomethingElseIsNotTakenOver) {
    // An SQLite file with a table of its own but no prefs.
    const std::string command = "sqlite3 " + (dir / "store.db").string() + " 'CREATE TABLE notes(text TEXT)'";
    // Needs the sqlite3 command line tool. Without it the command returns a non-zero status and
    // the test stops here.
    ASSERT_EQ(std::system(command.c_str()), 0);
    const auto store = Open();
    EXPECT_TRUE(store->Entries().empty());
    EXPECT_TRUE(log.Contains("not a save file of this game"));
}

// A save that cannot be written now is a good save all the same: read, never replaced.
TEST_F(StoreTest, AFileLockedByAnotherProgramIsReadAndLeftAsItIs) {
    {
        const auto store = Open();
        store->SetString("user_id", "the player");
        store->SetInt("Candy", 77);
        ASSERT_TRUE(store->Flush());
    }
    // Taken once the store above is closed, so it holds the finished file to compare with after
    // the locked session.
    const std::string saved = Bytes(dir / "store.db");
    {
        // Declared before the store and so destroyed after it: the store opens, reads, fails to
        // flush and closes all under the lock.
        const StoreLock lock(dir / "store.db");
        const auto store = Open();
        EXPECT_EQ(store->GetAccess(), engine::Store::Access::ReadOnly);
        EXPECT_EQ(store->GetString("user_id"), "the player");
        EXPECT_EQ(store->GetInt("Candy"), 77);
        store->SetInt("Candy", 0);
        EXPECT_FALSE(store->Flush());
        ASSERT_EQ(log.GetLines().size(), 1u);
        EXPECT_NE(log.GetLines().front().find((dir / "store.db").string() + " cannot be written now"),
                  std::string::npos)
            << log.GetLines().front();
    }
    EXPECT_EQ(Bytes(dir / "store.db"), saved);
    // With the lock gone the file opens as usual and still holds 77: the 0 set under the lock
    // never reached it.
    EXPECT_EQ(Open()->GetInt("Candy"), 77);
}

TEST_F(StoreTest, AStoreThatCannotBeMadeLeavesTheGameNothingToRunOn) {
    // A plain file stands where the path below needs a folder, so creating the store fails
    // whatever rights the test runs with.
    std::ofstream(dir / "file") << "a file, not a folder";
    const auto store = engine::Store::Open(dir / "file" / "store.db", log);
    EXPECT_EQ(store->GetAccess(), engine::Store::Access::None);
    EXPECT_NE(store->GetProblem().find((dir / "file" / "store.db").string() + " cannot be created"),
              std::string::npos)
        << store->GetProblem();
    // The problem handed to the caller and the one in the log have to be the same text.
    EXPECT_TRUE(log.Contains(store->GetProblem()));
}

// Cut in the middle of its last page, the file still opens and reads most rows without an
// error: only the check of every page tells.
TEST_F(StoreTest, AFileCutShortIsFoundByTheCheckAndMovedAside) {
    {
        const auto store = Open();
        // The values alone come to 200 * 40 = 8000 bytes, so cutting 1000 bytes off the end leaves
        // most of the data in place.
        for (int i = 0; i < 200; ++i) {
            store->SetString("Key_" + std::to_string(i), std::string(40, 'x'));
        }
        ASSERT_TRUE(store->Flush());
    }
    const std::filesystem::path file = dir / "store.db";
    std::filesystem::resize_file(file, std::filesystem::file_size(file) - 1000);
    // Taken after the cut, to recognise the file by its content once it has been renamed.
    const std::string damaged = Bytes(file);
    const auto store = Open();
    EXPECT_EQ(store->GetAccess(), engine::Store::Access::ReadWrite);
    EXPECT_TRUE(store->Entries().empty());
    EXPECT_TRUE(log.Contains("the check found")) << log.GetLines().front();
    bool kept = false;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        const std::string name = entry.path().filename().string();
        // Both name and content have to match: other files may share the prefix, and the damaged
        // bytes must be kept unchanged.
        kept = kept || (name.starts_with("store.db.damaged-") && Bytes(entry.path()) == damaged);
    }
    EXPECT_TRUE(kept);
}

// Run in a child, which ends with 0 when a disk that stays full was reported once.
[[noreturn]] void FlushOntoAFullDisk(const std::filesystem::path& file) {
    engine::Log childLog;
    // Opened before the limit is set, so that only the flushes run into it.
    const auto store = engine::Store::Open(file, childLog);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write fail with an error that the store can report.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{64 * 1024, 64 * 1024};
    setrlimit(RLIMIT_FSIZE, &limit);
    // At 256 KiB the value is four times the 64 KiB limit, so it cannot be saved however often the
    // flush is tried.
    store->SetString("big", std::string(256 * 1024, 'x'));
    const bool refused = !store->Flush() && !store->Flush();
    // A small change on top does not help: the big value is still waiting, so this flush has to
    // fail as well and must not log a second report.
    store->SetInt("more", 1);
    const bool stillRefused = !store->Flush();
    // Leaves without running destructors or the exit handlers inherited from the test process.
    // Three failed flushes with one report give 0, anything else 1.
    _exit(refused && stillRefused && childLog.Count("cannot save to") == 1 ? 0 : 1);
}

TEST_F(StoreTest, AFullDiskIsReportedOnceAndTheSavedValuesStay) {
    {
        const auto store = Open();
        store->SetInt("Candy", 77);
        ASSERT_TRUE(store->Flush());
    }
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // Does not return, so the child never goes on into the parent's checks.
        FlushOntoAFullDisk(dir / "store.db");
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const auto store = Open();
    EXPECT_EQ(store->GetInt("Candy"), 77);
    // The failed flushes must leave no part of their changes behind, neither the big value nor a
    // lost Candy.
    EXPECT_FALSE(store->HasKey("big"));
}

TEST_F(StoreTest, AMemoryStoreKeepsValuesWithoutAFile) {
    // An empty path asks for a store in memory, where a flush has nothing to write and still
    // reports success.
    const auto store = engine::Store::Open({}, log);
    store->SetInt("Candy", 3);
    EXPECT_TRUE(store->Flush());
    EXPECT_EQ(store->GetInt("Candy"), 3);
}

// A key kept across reads answers exactly what a read by name would, whatever happened between.
TEST_F(StoreTest, AKeptKeyReadsTheLatestValue) {
    struct Step {
        const char* what;
        void (*change)(engine::Store&);
    };
    // The steps run in order on one store, each starting from what the last one left.
    const Step steps[] = {
        {"nothing yet", [](engine::Store&) {}},
        {"the key added", [](engine::Store& s) { s.SetInt("Candy", 5); }},
        {"its value changed", [](engine::Store& s) { s.SetInt("Candy", 6); }},
        {"other keys added",
         [](engine::Store& s) {
             // A hundred more names make it likely that the store rearranges its entries, so a
             // position remembered by the key would no longer be right.
             for (int i = 0; i < 100; ++i) {
                 s.SetInt("Key_" + std::to_string(i), i);
             }
         }},
        {"its kind changed", [](engine::Store& s) { s.SetString("Candy", "many"); }},
        {"everything deleted", [](engine::Store& s) { s.DeleteAll(); }},
        {"added again", [](engine::Store& s) { s.SetInt("Candy", 7); }},
        {"flushed", [](engine::Store& s) { s.Flush(); }},
    };
    const auto store = Open();
    const engine::Store::Key candy("Candy");
    for (const Step& step : steps) {
        step.change(*store);
        // No step stores -1 or "none", so a missing key cannot be mistaken for a stored value.
        // After the change of kind, for example, the int reads as -1 and the string as "many".
        EXPECT_EQ(store->GetInt(candy, -1), store->GetInt("Candy", -1)) << step.what;
        EXPECT_EQ(store->GetString(candy, "none"), store->GetString("Candy", "none")) << step.what;
        EXPECT_EQ(store->HoldsString(candy, "many"), store->GetString("Candy") == "many") << step.what;
    }
}

TEST_F(StoreTest, AKeptKeyReadsEachStoreItIsAskedOf) {
    const auto first = Open();
    const auto second = engine::Store::Open({}, log);
    first->SetInt("Candy", 1);
    second->SetInt("Candy", 2);
    const engine::Store::Key candy("Candy");
    EXPECT_EQ(first->GetInt(candy), 1);
    EXPECT_EQ(second->GetInt(candy), 2);
    // Asked again after the other store: an answer remembered without its store would be 2 here.
    EXPECT_EQ(first->GetInt(candy), 1);
}

// Readers that keep what they read skip reading again while the version stays: every write must
// move it, and a read must not.
TEST_F(StoreTest, TheVersionMovesWithEveryWriteAndOnlyThen) {
    struct Step {
        const char* what;
        void (*change)(engine::Store&);
        bool moves;
    };
    const Step steps[] = {
        {"a new int", [](engine::Store& s) { s.SetInt("Candy", 5); }, true},
        {"the same int again", [](engine::Store& s) { s.SetInt("Candy", 5); }, true},
        {"another int", [](engine::Store& s) { s.SetInt("Candy", 6); }, true},
        {"a string", [](engine::Store& s) { s.SetString("Name", "Pom"); }, true},
        {"everything deleted", [](engine::Store& s) { s.DeleteAll(); }, true},
        {"reads", [](engine::Store& s) { (void)(s.GetInt("Candy") + s.HasKey("Name")); }, false},
        {"a flush", [](engine::Store& s) { s.Flush(); }, false},
    };
    const auto store = Open();
    for (const Step& step : steps) {
        const std::uint64_t before = store->GetVersion();
        step.change(*store);
        // Only a difference is asked for, not a larger number. Setting the same int again counts
        // as a write.
        EXPECT_EQ(store->GetVersion() != before, step.moves) << step.what;
    }
    const auto other = engine::Store::Open({}, log);
    // Two stores differ in version as well, so a reader moved from one to the other does not take
    // its old values for current.
    EXPECT_NE(other->GetVersion(), store->GetVersion());
}

} // namespace
