#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "game/Food/PriceType.h"
#include "game/Utils/Catalogue.h"

namespace engine {
class Log;
}

namespace game {

// One food of the shop: its name, the object that stands on a plate, how much one portion fills
// the pet, and what a portion costs.
struct Food {
    // 100 and above mark an empty plate, so no food has such an id.
    static constexpr int IdLimit = 100;

    std::string name; // the language tables' text id
    int id = 0;
    std::string templateName; // the object put on a plate
    std::string sprite;       // its picture, also in the shop
    int foodPercentage = 0;
    int price = 0; // in the food's currency; unused for an advertisement
    PriceType priceType = PriceType::Candy;

    // The store key of the currency.
    const char* GetPriceConstant() const;
    // The pantry key: "Food_" and the id.
    std::string GetFoodKey() const;
};

using FoodCatalogue = Catalogue<Food, &Food::id>;

// A record of the food catalogue; a missing, mistyped or out-of-range field throws.
void from_json(const nlohmann::json& json, Food& food);

// The foods of a catalogue file in file order; of two records with one id the first is kept.
FoodCatalogue LoadFoodCatalogue(const std::filesystem::path& file, engine::Log& log);

} // namespace game
