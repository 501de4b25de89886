#pragma once

#include <filesystem>
#include <sys/types.h>

namespace testing_support {

// Another process that holds a store file under an exclusive lock, as a second program with
// the save open would, from construction until destruction.
class StoreLock {
public:
    explicit StoreLock(const std::filesystem::path& file);
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

private:
    pid_t _holder = -1;
    int _release = -1; // closing it lets the holder go
};

} // namespace testing_support
