#include "game/GameData/Config/CostumeConfig.h"

#include "engine/log/Log.h"
#include "game/Utils/JsonFile.h"

namespace game {

std::vector<CostumeConfig> CostumeConfig::LoadTable(const std::filesystem::path& file, engine::Log& log) {
    std::vector<CostumeConfig> costumes;
    const std::optional<nlohmann::json> data = ReadJsonFile(file, log);
    if (!data || !data->contains("costumes") || !(*data)["costumes"].is_array()) {
        log.Write("[CostumeManager] no costumes in " + file.string());
        return costumes;
    }
    for (const nlohmann::json& record : (*data)["costumes"]) {
        try {
            CostumeConfig costume;
            costume.Id = record.at("id").get<int>();
            costume.NameKey = record.at("name").get<std::string>();
            costume.Price = record.at("price").get<int>();
            costume.Models = record.at("models").get<std::vector<std::string>>();
            costume.SecondModelPets = record.value("secondModelPets", std::vector<int>{});
            if (costume.Models.empty()) {
                log.Write("[CostumeManager] costume " + std::to_string(costume.Id) +
                          " has no model; left out");
                continue;
            }
            costumes.push_back(std::move(costume));
        } catch (const nlohmann::json::exception& error) {
            log.Write("[CostumeManager] unreadable costume record in " + file.string() + ": " + error.what());
        }
    }
    return costumes;
}

} // namespace game
