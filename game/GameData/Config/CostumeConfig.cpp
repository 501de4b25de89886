/*
 * Turns JSON costume records into CostumeConfig values and builds the costume catalogue through
 * the shared positional loader.
 */
#include "game/GameData/Config/CostumeConfig.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace game {

void from_json(const nlohmann::json& json, CostumeConfig& costume) {
    costume.Id = json.at("id").get<int>();
    costume.NameKey = json.at("name").get<std::string>();
    costume.Price = json.at("price").get<int>();
    costume.Models = json.at("models").get<std::vector<std::string>>();
    // The one optional field: a record without it gets an empty list.
    costume.SecondModelPets = json.value("secondModelPets", std::vector<int>{});
    // Checked after the Id is read, so the message can name the costume.
    if (costume.Models.empty()) {
        throw std::invalid_argument("costume " + std::to_string(costume.Id) + " has no model");
    }
}

Catalogue<CostumeConfig> LoadCostumeCatalogue(const std::filesystem::path& file, engine::Log& log) {
    return Catalogue<CostumeConfig>::Positional({file, "costumes", "CostumeManager", "costume"}, log);
}

} // namespace game
