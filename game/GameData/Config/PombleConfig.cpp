/*
 * Fills the pets' catalogue records from JSON and builds their catalogue through the shared
 * positional loader.
 */
#include "game/GameData/Config/PombleConfig.h"

#include <nlohmann/json.hpp>

namespace game {

void from_json(const nlohmann::json& json, PombleConfig& pet) {
    pet.Id = json.at("id").get<int>();
    pet.Series = json.at("series").get<int>();
    pet.PombleName = json.at("name").get<std::string>();
    // The description alone may be absent and is then empty; one that is present but not a string
    // still throws.
    pet.PombleDescription = json.value("description", "");
    pet.PombleShopType = json.at("currency").get<std::string>();
    pet.Price = json.at("price").get<int>();
    pet.CompatibleCostumes = json.at("compatibleCostumes").get<std::vector<int>>();
    pet.PombleTemplate = json.at("template").get<std::string>();
    pet.VoiceFamily = json.at("voice").get<std::string>();
}

Catalogue<PombleConfig> LoadPombleCatalogue(const std::filesystem::path& file, engine::Log& log) {
    return Catalogue<PombleConfig>::Positional({file, "pets", "PombleManager", "pet"}, log);
}

} // namespace game
