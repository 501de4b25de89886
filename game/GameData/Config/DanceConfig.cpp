/*
 * Fills DanceConfig values from JSON and builds the dance catalogue through the shared positional
 * loader.
 */
#include "game/GameData/Config/DanceConfig.h"

#include <nlohmann/json.hpp>

namespace game {

// The fields are read through at(), which throws rather than leaving a default price or animation.
void from_json(const nlohmann::json& json, DanceConfig& dance) {
    dance.Id = json.at("id").get<int>();
    dance.NameKey = json.at("name").get<std::string>();
    dance.Animation = json.at("animation").get<std::string>();
    dance.Price = json.at("price").get<int>();
    dance.Currency = json.at("currency").get<std::string>();
}

Catalogue<DanceConfig> LoadDanceCatalogue(const std::filesystem::path& file, engine::Log& log) {
    return Catalogue<DanceConfig>::Positional({file, "dances", "DanceManager", "dance"}, log);
}

} // namespace game
