#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace game {

// The dances: names, prices, currencies, the animation each one plays, and the ownership keys.
// Dances are never locked by level.
class DanceManager final : public engine::Component {
public:
    static constexpr const char* TableFile = "catalogue/dances.json";
    static constexpr int StarterDance = 0;

    DanceManager();

    void InitialiseDanceKeys();

    const std::string& GetName(int id) const { return names.at(id); }
    int GetPrice(int id) const { return prices.at(id); }
    const std::string& GetDanceType(int id) const { return danceTypes.at(id); }
    const std::string& GetAnimation(int id) const { return animations.at(id); }
    bool CheckIfDanceIsUnlocked(int danceID) const { return true; }
    int GetEquippedDance() const;
    bool IsEquipped(int id) const;
    bool CheckIfDanceIsOwned(int danceID) const;
    bool IsOwned(int id) const;
    // Whether an animator state is one of the dances.
    bool GetIsBestieDancing(std::string_view stateName) const;
    bool CheckIfAllDancesAreOwned() const;
    int GetNumberOfDances() const { return static_cast<int>(prices.size()); }

private:
    std::map<int, std::string> nameKeys;
    std::map<int, std::string> names;
    std::map<int, int> prices;
    std::map<int, std::string> animations;
    std::map<int, std::string> danceTypes;
};

} // namespace game
