#include "engine/log/Log.h"

#include <cstdio>

namespace engine {

void Log::Write(std::string_view line) {
    if (_echo) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
    _lines.emplace_back(line);
    if (_lines.size() > MaxKeptLines) {
        _lines.pop_front();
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
