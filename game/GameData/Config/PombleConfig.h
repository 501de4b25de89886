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

// The catalogue record of one pet. The record at list position i has Id i.
struct PombleConfig {
    int Id = 0;
    int Series = 0; // 0: the exclusives, shown first in the shop
    std::string PombleName;
    std::string PombleDescription; // a note for whoever edits the catalogue
    std::string PombleShopType;    // the currency and its store key: "Candy" or "IceCreamCones"
    int Price = 0;
    std::vector<int> CompatibleCostumes;
    std::string PombleTemplate; // the registered template of the character
    std::string VoiceFamily;    // whose voice clips the pet speaks with
};

// A record of the pets catalogue; a missing or mistyped field throws.
void from_json(const nlohmann::json& json, PombleConfig& pet);

// The pets of a catalogue file, each at the position of its id; a record out of order or
// unreadable is logged and left out.
Catalogue<PombleConfig> LoadPombleCatalogue(const std::filesystem::path& file, engine::Log& log);

} // namespace game
