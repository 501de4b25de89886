#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>

namespace engine {

// The debug log kept on disk: a file opened fresh at every start, the previous start's file kept
// beside it with ".1" added, older ones dropped. Each line is written through at once, so that
// the file holds everything up to a crash.
class LogFile {
public:
    // Nothing when the file cannot be made; `error` then says why.
    static std::unique_ptr<LogFile> Open(const std::filesystem::path& file, std::string& error);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    void WriteLine(std::string_view line);
    const std::filesystem::path& GetPath() const { return _path; }

    static std::filesystem::path PreviousPath(const std::filesystem::path& file);

private:
    LogFile(std::filesystem::path path, std::FILE* file);

    std::filesystem::path _path;
    std::FILE* _file;
};

} // namespace engine
