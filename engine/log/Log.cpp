/*
 * Sends each line through Add, which marks it for the terminal and the file and then keeps the
 * unmarked text in a bounded queue. TakeNewLines reads that queue from a cursor, while Contains
 * and Count search all of it, read or not.
 */
#include "engine/log/Log.h"

#include <cstdio>

namespace engine {
namespace {

std::string Marked(LogLevel level, std::string_view line) {
    switch (level) {
    case LogLevel::Warning:
        return "warning: " + std::string(line);
    case LogLevel::Error:
        return "error: " + std::string(line);
    case LogLevel::Debug:
        break;
    }
    return std::string(line);
}

} // namespace

void Log::Write(std::string_view line) {
    Add(LogLevel::Debug, line);
}

void Log::Warn(std::string_view line) {
    Add(LogLevel::Warning, line);
}

void Log::Error(std::string_view line) {
    Add(LogLevel::Error, line);
}

void Log::Add(LogLevel level, std::string_view line) {
    // Relies on LogLevel's order, Debug < Warning < Error; with no level set the test is false.
    const bool toTerminal = _terminalLevel && level >= *_terminalLevel;
    if (toTerminal || _file) {
        const std::string marked = Marked(level, line);
        if (toTerminal) {
            std::fprintf(stderr, "%s\n", marked.c_str());
        }
        if (_file) {
            _file->WriteLine(marked);
        }
    }
    Keep(line);
}

void Log::Keep(std::string_view line) {
    _lines.emplace_back(line);
    if (_lines.size() > MaxKeptLines) {
        _lines.pop_front();
        // The cursor is an index, so it moves back with the lines. With 100000 lines all read, one
        // more drops the oldest and leaves the cursor at 99999, just before the new line.
        if (_readCursor > 0) {
            --_readCursor;
        }
    }
}

std::vector<std::string> Log::TakeNewLines() {
    std::vector<std::string> fresh(_lines.begin() + static_cast<std::ptrdiff_t>(_readCursor), _lines.end());
    _readCursor = _lines.size();
    return fresh;
}

bool Log::Contains(std::string_view fragment) const {
    return Count(fragment) > 0;
}

std::size_t Log::Count(std::string_view fragment) const {
    std::size_t count = 0;
    for (const std::string& line : _lines) {
        if (line.find(fragment) != std::string::npos) {
            ++count;
        }
    }
    return count;
}

void Log::Clear() {
    _lines.clear();
    _readCursor = 0;
}

} // namespace engine
