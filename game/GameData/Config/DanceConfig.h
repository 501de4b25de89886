#pragma once

#include <filesystem>
#include <string>
#include <vector>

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

    static std::vector<DanceConfig> LoadTable(const std::filesystem::path& file, engine::Log& log);
};

} // namespace game
