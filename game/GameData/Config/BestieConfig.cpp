/*
 * Reads besties from JSON: from_json fills one record, and LoadBestieCatalogue hands the file and
 * its names to Catalogue::Positional for the whole list.
 */
#include "game/GameData/Config/BestieConfig.h"

#include <nlohmann/json.hpp>

namespace game {

void from_json(const nlohmann::json& json, BestieConfig& bestie) {
    bestie.Id = json.at("id").get<int>();
    bestie.Series = json.at("series").get<int>();
    bestie.BestieName = json.at("name").get<std::string>();
    // The one optional field: left out, it becomes an empty string, but a value that is not a
    // string still throws.
    bestie.BestieDescription = json.value("description", "");
    bestie.BestieShopType = json.at("currency").get<std::string>();
    bestie.Price = json.at("price").get<int>();
    bestie.CompatibleCostumes = json.at("compatibleCostumes").get<std::vector<int>>();
    bestie.BestieTemplate = json.at("template").get<std::string>();
}

Catalogue<BestieConfig> LoadBestieCatalogue(const std::filesystem::path& file, engine::Log& log) {
    return Catalogue<BestieConfig>::Positional({file, "besties", "BestieManager", "bestie"}, log);
}

} // namespace game
