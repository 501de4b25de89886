#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/GameData/Config/CostumeConfig.h"

namespace game {

// The pet's costumes: names, candy prices, which model each pet wears, the ownership keys, and
// buying a costume with candy.
class CostumeManager final : public engine::Component {
public:
    static constexpr const char* TableFile = "catalogue/costumes.json";
    static constexpr int NoCostume = 0;

    CostumeManager();

    void InitialiseCostumeKeys();

    const std::string& GetName(int id) const { return names.at(id); }
    int GetPrice(int id) const { return prices.at(id); }
    // The template of the costume's model that fits the pet; the empty costume for an unknown id.
    const std::string& GetCostumeTemplate(int id, int pet) const;
    int getCostumeLength() const { return static_cast<int>(costumes.size()); }
    std::vector<std::string> GetCostumeUnlockKeys() const;
    void EquipCostume(int costumeId);
    void TryToPurchaseCostume(int costumeId);
    void PurchaseCostume();
    bool CheckIfAllCostumesAreOwned() const;

    int GetCostumeToBePurchased() const { return costumeToBePurchased; }

private:
    void UpdateCostumeKeys(int costumeId);

    std::vector<CostumeConfig> costumes;
    std::map<int, std::string> names;
    std::map<int, int> prices;
    int costumeToBePurchased = -1;
};

} // namespace game
