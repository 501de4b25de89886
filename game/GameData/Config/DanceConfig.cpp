#include "game/GameData/Config/DanceConfig.h"

#include "engine/log/Log.h"
#include "game/Utils/JsonFile.h"

namespace game {

std::vector<DanceConfig> DanceConfig::LoadTable(const std::filesystem::path& file, engine::Log& log) {
    std::vector<DanceConfig> dances;
    const std::optional<nlohmann::json> data = ReadJsonFile(file, log);
    if (!data || !data->contains("dances") || !(*data)["dances"].is_array()) {
        log.Write("[DanceManager] no dances in " + file.string());
        return dances;
    }
    for (const nlohmann::json& record : (*data)["dances"]) {
        try {
            DanceConfig dance;
            dance.Id = record.at("id").get<int>();
            dance.NameKey = record.at("name").get<std::string>();
            dance.Animation = record.at("animation").get<std::string>();
            dance.Price = record.at("price").get<int>();
            dance.Currency = record.at("currency").get<std::string>();
            dances.push_back(std::move(dance));
        } catch (const nlohmann::json::exception& error) {
            log.Write("[DanceManager] unreadable dance record in " + file.string() + ": " + error.what());
        }
    }
    return dances;
}

} // namespace game
