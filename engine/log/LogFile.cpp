/*
 * Moves the last log aside, opens a new one and writes lines to it. An object exists only once its
 * file is open, so the other methods need no null check.
 */
#include "engine/log/LogFile.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

namespace engine {

std::filesystem::path LogFile::PreviousPath(const std::filesystem::path& file) {
    std::filesystem::path previous = file;
    // Appends to the name itself, without a separator: "game.log" becomes "game.log.1".
    previous += ".1";
    return previous;
}

std::unique_ptr<LogFile> LogFile::Open(const std::filesystem::path& file, std::string& error) {
    std::error_code failure;
    std::filesystem::create_directories(file.parent_path(), failure);
    if (std::filesystem::exists(file, failure)) {
        // Renaming over the older file drops it in the same step.
        std::filesystem::rename(file, PreviousPath(file), failure);
    }
    std::FILE* opened = std::fopen(file.c_str(), "w");
    if (opened == nullptr) {
        error = "cannot write the log file " + file.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    // Line buffering hands each line on at its newline; it has to be set before the first write.
    std::setvbuf(opened, nullptr, _IOLBF, BUFSIZ);
    return std::unique_ptr<LogFile>(new LogFile(file, opened));
}

LogFile::LogFile(std::filesystem::path path, std::FILE* file)
    : _path(std::move(path))
    , _file(file) {}

LogFile::~LogFile() {
    std::fclose(_file);
}

void LogFile::WriteLine(std::string_view line) {
    // The length is given because a string_view need not end in a zero byte.
    std::fprintf(_file, "%.*s\n", static_cast<int>(line.size()), line.data());
}

} // namespace engine
