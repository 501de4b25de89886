#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/LogFile.h"
#include "engine/log/LogLevel.h"

namespace engine {

// The debug log: plain lines kept in memory so tests and the headless driver can read them,
// written to a log file when one is set, and echoed to standard error from a level up. A
// warning or an error is kept as it was written; the file and the terminal mark it.
class Log {
public:
    static constexpr std::size_t MaxKeptLines = 100000;

    void Write(std::string_view line);
    // Something is wrong and the game goes on around it (a damaged save, a missing sound).
    void Warn(std::string_view line);
    // Something the game needs is broken (a data file of the build, a save that cannot be kept).
    void Error(std::string_view line);

    // Lines of this level and above go to standard error too; none without a level.
    void SetTerminalLevel(std::optional<LogLevel> level) { _terminalLevel = level; }
    void SetFile(std::unique_ptr<LogFile> file) { _file = std::move(file); }
    const LogFile* GetFile() const { return _file.get(); }

    // Lines written since the last call; the reader's cursor then moves to the end.
    std::vector<std::string> TakeNewLines();
    // Every line still kept, oldest first.
    const std::deque<std::string>& GetLines() const { return _lines; }
    bool Contains(std::string_view fragment) const;
    std::size_t Count(std::string_view fragment) const;
    void Clear();

private:
    void Add(LogLevel level, std::string_view line);
    void Keep(std::string_view line);

    std::deque<std::string> _lines;
    std::size_t _readCursor = 0;
    std::optional<LogLevel> _terminalLevel;
    std::unique_ptr<LogFile> _file;
};

} // namespace engine
