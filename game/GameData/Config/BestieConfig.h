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

// The catalogue record of one bestie. The record at list position i has Id i; the bestie shop
// lists series 1 and up.
struct BestieConfig {
    int Id = 0;
    int Series = 0;
    std::string BestieName;
    std::string BestieDescription; // a note for whoever edits the catalogue
    std::string BestieShopType;    // the currency and its store key: "Candy" or "IceCreamCones"
    int Price = 0;
    std::vector<int> CompatibleCostumes;
    std::string BestieTemplate; // the registered template of the character
};

// A record of the besties catalogue; a missing or mistyped field throws.
void from_json(const nlohmann::json& json, BestieConfig& bestie);

// The besties of a catalogue file, each at the position of its id; a record out of order or
// unreadable is logged and left out.
Catalogue<BestieConfig> LoadBestieCatalogue(const std::filesystem::path& file, engine::Log& log);

} // namespace game
