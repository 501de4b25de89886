#pragma once

#include <filesystem>
#include <string>
#include <vector>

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

    static std::vector<CostumeConfig> LoadTable(const std::filesystem::path& file, engine::Log& log);
};

} // namespace game
