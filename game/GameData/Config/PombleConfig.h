#pragma once

#include <filesystem>
#include <string>
#include <vector>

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

    // The records of a catalogue file; records that cannot be read are logged and left out.
    static std::vector<PombleConfig> LoadCatalogue(const std::filesystem::path& file, engine::Log& log);
};

} // namespace game
