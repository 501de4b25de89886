#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "game/Utils/Catalogue.h"

namespace engine {
class Log;
}

namespace game {

// One dance: its name key, the animation state the pet and the bestie play, and its price.
struct DanceConfig {
    int Id = 0;
    std::string NameKey;
    std::string Animation;
    int Price = 0;
    std::string Currency;
};

// A record of the dances catalogue; a missing or mistyped field throws.
void from_json(const nlohmann::json& json, DanceConfig& dance);

// The dances of a catalogue file, each at the position of its id; a record out of order or
// unreadable is logged and left out.
Catalogue<DanceConfig> LoadDanceCatalogue(const std::filesystem::path& file, engine::Log& log);

} // namespace game
