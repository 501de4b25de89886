#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

namespace engine {
class Log;
}

namespace game {

// A data file under assets/ read as JSON; nothing (and a log line naming the file and the
// fault) when it is missing or damaged.
std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file, engine::Log& log);

} // namespace game
