#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "game/Utils/Catalogue.h"

namespace engine {
class Log;
}

namespace game {

// One costume of the wardrobe: its name key, candy price and models. A pet listed in
// SecondModelPets wears the second model, shaped for its body.
struct CostumeConfig {
    int Id = 0;
    std::string NameKey;
    int Price = 0;
    std::vector<std::string> Models;
    std::vector<int> SecondModelPets;
};

// A record of the costumes catalogue; a missing or mistyped field, or no model, throws.
void from_json(const nlohmann::json& json, CostumeConfig& costume);

// The costumes of a catalogue file, each at the position of its id; a record out of order or
// unreadable is logged and left out.
Catalogue<CostumeConfig> LoadCostumeCatalogue(const std::filesystem::path& file, engine::Log& log);

} // namespace game
