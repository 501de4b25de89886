#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The debug log: plain lines kept in memory so tests and the headless driver can read them,
// and optionally echoed to standard error as they are written.
class Log {
public:
    static constexpr std::size_t MaxKeptLines = 100000;

    void Write(std::string_view line);
    void SetEcho(bool echo) { _echo = echo; }

    // Lines written since the last call; the reader's cursor then moves to the end.
    std::vector<std::string> TakeNewLines();
    // Every line still kept, oldest first.
    const std::deque<std::string>& GetLines() const { return _lines; }
    bool Contains(std::string_view fragment) const;
    std::size_t Count(std::string_view fragment) const;
    void Clear();

private:
    std::deque<std::string> _lines;
    std::size_t _readCursor = 0;
    bool _echo = false;
};

} // namespace engine
