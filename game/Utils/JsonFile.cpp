#include "game/Utils/JsonFile.h"

#include <fstream>

#include "engine/log/Log.h"

namespace game {

std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file, engine::Log& log) {
    std::ifstream in(file);
    if (!in) {
        log.Write("[data] cannot open " + file.string());
        return std::nullopt;
    }
    nlohmann::json data = nlohmann::json::parse(in, nullptr, false);
    if (data.is_discarded()) {
        log.Write("[data] " + file.string() + " is not valid JSON");
        return std::nullopt;
    }
    return data;
}

} // namespace game
