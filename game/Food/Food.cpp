/*
 * Fills food records from JSON and derives the keys under which a food and its currency are
 * stored. Each field is checked as it is read, and the first bad one throws, so a record is either
 * read to its end or rejected.
 */
#include "game/Food/Food.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "game/Utils/Constants.h"

namespace game {
namespace {

// The match is exact, so "candy" throws instead of falling back to a currency.
PriceType ReadPriceType(const std::string& text) {
    if (text == "Candy") {
        return PriceType::Candy;
    }
    if (text == "IceCreamCone") {
        return PriceType::IceCreamCone;
    }
    if (text == Constants::AD) {
        return PriceType::Ad;
    }
    throw std::invalid_argument("priceType \"" + text + "\" is not Candy, IceCreamCone or Ad");
}

int ReadAtLeastZero(const nlohmann::json& json, const char* field) {
    // A missing field or a string throws here, but a fraction is cut to a whole number: 2.7 is
    // read as 2.
    const int value = json.at(field).get<int>();
    if (value < 0) {
        throw std::invalid_argument(std::string(field) + " " + std::to_string(value) + " is below 0");
    }
    return value;
}

} // namespace

const char* Food::GetPriceConstant() const {
    switch (priceType) {
    case PriceType::Candy:
        return Constants::CANDY;
    case PriceType::Ad:
        return Constants::AD;
    case PriceType::IceCreamCone:
        break;
    }
    return Constants::ICECREAM;
}

std::string Food::GetFoodKey() const {
    return Constants::FOOD_PREFIX + std::to_string(id);
}

void from_json(const nlohmann::json& json, Food& food) {
    food.id = ReadAtLeastZero(json, "id");
    // Id 99 passes and 100 throws.
    if (food.id >= Food::IdLimit) {
        throw std::invalid_argument("id " + std::to_string(food.id) + " is not below " +
                                    std::to_string(Food::IdLimit));
    }
    food.name = json.at("name").get<std::string>();
    food.templateName = json.at("template").get<std::string>();
    food.sprite = json.at("sprite").get<std::string>();
    food.foodPercentage = ReadAtLeastZero(json, "foodPercentage");
    food.priceType = ReadPriceType(json.at("priceType").get<std::string>());
    // The price type must be read first: for an advertisement the price field is not looked at, so
    // it may be absent, and 0 is stored.
    food.price = food.priceType == PriceType::Ad ? 0 : ReadAtLeastZero(json, "price");
}

FoodCatalogue LoadFoodCatalogue(const std::filesystem::path& file, engine::Log& log) {
    return FoodCatalogue::Keyed({file, "foods", "FoodManager", "food"}, RepeatedId::FirstKept, log);
}

} // namespace game
