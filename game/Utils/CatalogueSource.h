#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Log;
}

namespace game {

// Where a catalogue comes from and how its log lines name it: the file, the member holding the
// list of records, the owner that tags each line ("[PombleManager]") and the word for one record.
struct CatalogueSource {
    std::filesystem::path path;
    std::string list;  // "pets"
    std::string owner; // "PombleManager"
    std::string item;  // "pet"

    // The list of records; nothing, with a log line naming the file and the fault, when the file
    // is missing, damaged or holds no such list.
    std::optional<nlohmann::json> ReadList(engine::Log& log) const;
    // One error line tagged with the owner: the catalogue's file is at fault.
    void Report(engine::Log& log, std::string_view text) const;
    // One warning line tagged with the owner: a saved value that named no record was repaired.
    void ReportRepair(engine::Log& log, std::string_view text) const;
};

} // namespace game
