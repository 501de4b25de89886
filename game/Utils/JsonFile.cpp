/*
 * Opens and parses a data file, turning a failed open or a parse error into one logged error and
 * an empty result.
 */
#include "game/Utils/JsonFile.h"

#include <fstream>
#include <system_error>

#include "engine/log/Log.h"

namespace game {

std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file, engine::Log& log) {
    std::ifstream in(file);
    if (!in) {
        // With an error_code, exists returns false on failure instead of throwing.
        std::error_code error;
        const bool exists = std::filesystem::exists(file, error);
        log.Error("[data] cannot open " + file.string() + (exists ? ": not readable" : ": no such file"));
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& error) {
        log.Error("[data] " + file.string() + " is not valid JSON: " + error.what());
        return std::nullopt;
    }
}

} // namespace game
