#include "game/GameData/Config/BestieConfig.h"

#include "engine/log/Log.h"
#include "game/Utils/JsonFile.h"

namespace game {

std::vector<BestieConfig> BestieConfig::LoadCatalogue(const std::filesystem::path& file, engine::Log& log) {
    std::vector<BestieConfig> besties;
    const std::optional<nlohmann::json> data = ReadJsonFile(file, log);
    if (!data || !data->contains("besties") || !(*data)["besties"].is_array()) {
        log.Write("[BestieManager] no besties in " + file.string());
        return besties;
    }
    for (const nlohmann::json& record : (*data)["besties"]) {
        try {
            BestieConfig bestie;
            bestie.Id = record.at("id").get<int>();
            bestie.Series = record.at("series").get<int>();
            bestie.BestieName = record.at("name").get<std::string>();
            bestie.BestieDescription = record.value("description", "");
            bestie.BestieShopType = record.at("currency").get<std::string>();
            bestie.Price = record.at("price").get<int>();
            bestie.CompatibleCostumes = record.at("compatibleCostumes").get<std::vector<int>>();
            bestie.BestieTemplate = record.at("template").get<std::string>();
            if (bestie.Id != static_cast<int>(besties.size())) {
                log.Write("[BestieManager] bestie " + std::to_string(bestie.Id) + " is out of order in " +
                          file.string() + "; left out");
                continue;
            }
            besties.push_back(std::move(bestie));
        } catch (const nlohmann::json::exception& error) {
            log.Write("[BestieManager] unreadable bestie record in " + file.string() + ": " + error.what());
        }
    }
    return besties;
}

} // namespace game
