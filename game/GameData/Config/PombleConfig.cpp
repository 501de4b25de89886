#include "game/GameData/Config/PombleConfig.h"

#include "engine/log/Log.h"
#include "game/Utils/JsonFile.h"

namespace game {

std::vector<PombleConfig> PombleConfig::LoadCatalogue(const std::filesystem::path& file, engine::Log& log) {
    std::vector<PombleConfig> pets;
    const std::optional<nlohmann::json> data = ReadJsonFile(file, log);
    if (!data || !data->contains("pets") || !(*data)["pets"].is_array()) {
        log.Write("[PombleManager] no pets in " + file.string());
        return pets;
    }
    for (const nlohmann::json& record : (*data)["pets"]) {
        try {
            PombleConfig pet;
            pet.Id = record.at("id").get<int>();
            pet.Series = record.at("series").get<int>();
            pet.PombleName = record.at("name").get<std::string>();
            pet.PombleDescription = record.value("description", "");
            pet.PombleShopType = record.at("currency").get<std::string>();
            pet.Price = record.at("price").get<int>();
            pet.CompatibleCostumes = record.at("compatibleCostumes").get<std::vector<int>>();
            pet.PombleTemplate = record.at("template").get<std::string>();
            pet.VoiceFamily = record.at("voice").get<std::string>();
            if (pet.Id != static_cast<int>(pets.size())) {
                log.Write("[PombleManager] pet " + std::to_string(pet.Id) + " is out of order in " +
                          file.string() + "; left out");
                continue;
            }
            pets.push_back(std::move(pet));
        } catch (const nlohmann::json::exception& error) {
            log.Write("[PombleManager] unreadable pet record in " + file.string() + ": " + error.what());
        }
    }
    return pets;
}

} // namespace game
