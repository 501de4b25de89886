#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Log;
}

namespace game {

struct LocalisationEntry {
    std::string Id;
    std::string Text;
};

// The texts of one language, named by its code ("en-US", "ja-JP").
struct LocalisationData {
    std::string name;
    std::vector<LocalisationEntry> Data;

    // The text of the first entry with this id, or nullptr.
    const std::string* Find(std::string_view id) const;

    // A table file: {"entries": [{"id": ..., "text": ...}, ...]}. Nothing, and a log line, when
    // the file cannot be read; entries that are not an id and a text are logged and skipped.
    static std::optional<LocalisationData> Load(const std::filesystem::path& file, std::string name,
                                                engine::Log& log);
};

} // namespace game
