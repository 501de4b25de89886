#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "game/GameData/Config/DanceConfig.h"
#include "game/Utils/Catalogue.h"

namespace game {

// The dances: names, prices, currencies, the animation each one plays, and the ownership keys.
// Dances are never locked by level.
class DanceManager final : public engine::Component {
public:
    static constexpr const char* TableFile = "catalogue/dances.json";
    static constexpr int StarterDance = 0;

    DanceManager();

    void InitialiseDanceKeys();

    // Fields of the dance with that id; empty (or 0) for an id the catalogue lacks.
    const std::string& GetName(int id) const;
    int GetPrice(int id) const { return dances.FieldOf(id, &DanceConfig::Price); }
    const std::string& GetDanceType(int id) const { return dances.FieldOf(id, &DanceConfig::Currency); }
    const std::string& GetAnimation(int id) const { return dances.FieldOf(id, &DanceConfig::Animation); }
    bool CheckIfDanceIsUnlocked(int danceID) const { return true; }
    int GetEquippedDance() const;
    bool IsEquipped(int id) const;
    bool CheckIfDanceIsOwned(int danceID) const;
    bool IsOwned(int id) const;
    // Whether an animator state is one of the dances.
    bool GetIsBestieDancing(std::string_view stateName) const;
    bool CheckIfAllDancesAreOwned() const;
    int GetNumberOfDances() const { return static_cast<int>(dances.Size()); }

private:
    Catalogue<DanceConfig> dances;
    std::map<int, std::string> names;
};

} // namespace game
