/*
 * Forks a child that takes an exclusive SQLite lock, reports the result over one pipe and then
 * blocks on a second until the parent closes its end. The constructor returns only after the child
 * has reported the lock as held.
 */
#include "support/StoreLock.h"

#include <sqlite3.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {
namespace {

[[noreturn]] void HoldLock(const std::filesystem::path& file, int locked, int release) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    const bool holding = sqlite3_exec(database,
                                      "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; "
                                      "SELECT count(*) FROM sqlite_master",
                                      nullptr, nullptr, nullptr) == SQLITE_OK;
    const char answer = holding ? 1 : 0;
    (void)!write(locked, &answer, 1);
    char ignored = 0;
    (void)!read(release, &ignored, 1); // returns when the other end is closed
    // Skips the exit handlers and buffered output inherited from the test process.
    _exit(0);
}

} // namespace

StoreLock::StoreLock(const std::filesystem::path& file) {
    int locked[2];
    int release[2];
    if (pipe(locked) != 0 || pipe(release) != 0) {
        throw std::runtime_error("no pipe for the lock holder");
    }
    _holder = fork();
    if (_holder == 0) {
        close(locked[0]);
        // If the child kept this write end, its read would never see the end of input.
        close(release[1]);
        HoldLock(file, locked[1], release[0]);
    }
    // With this copy closed, a child that dies before answering makes the read below return 0
    // instead of blocking.
    close(locked[1]);
    close(release[0]);
    _release = release[1];
    char answer = 0;
    const bool holding = read(locked[0], &answer, 1) == 1 && answer == 1;
    close(locked[0]);
    if (!holding) {
        close(_release);
        waitpid(_holder, nullptr, 0);
        throw std::runtime_error("the lock holder could not lock " + file.string());
    }
}

StoreLock::~StoreLock() {
    close(_release);
    waitpid(_holder, nullptr, 0);
}

} // namespace testing_support
