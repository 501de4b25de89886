#pragma once

#include <filesystem>
#include <string>
#include <vector>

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

    // The records of a catalogue file; records that cannot be read are logged and left out.
    static std::vector<BestieConfig> LoadCatalogue(const std::filesystem::path& file, engine::Log& log);
};

} // namespace game
