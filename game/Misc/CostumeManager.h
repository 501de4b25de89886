#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/GameData/Config/CostumeConfig.h"
#include "game/Utils/Catalogue.h"

namespace game {

class UIManager;

// The pet's costumes: names, candy prices, which model each pet wears, the ownership keys, and
// buying a costume with candy.
class CostumeManager final : public engine::Component {
public:
    static constexpr const char* TableFile = "catalogue/costumes.json";
    static constexpr int NoCostume = 0;

    CostumeManager();

    void InitialiseCostumeKeys();

    // The name and the price of a costume; empty and 0 for an id the catalogue lacks.
    const std::string& GetName(int id) const;
    int GetPrice(int id) const { return costumes.FieldOf(id, &CostumeConfig::Price); }
    // The template of the costume's model that fits the pet; the empty costume for an unknown id.
    const std::string& GetCostumeTemplate(int id, int pet) const;
    int getCostumeLength() const { return static_cast<int>(costumes.Size()); }
    std::vector<std::string> GetCostumeUnlockKeys() const;
    void EquipCostume(int costumeId);
    void TryToPurchaseCostume(int costumeId);
    void PurchaseCostume();
    bool CheckIfAllCostumesAreOwned() const;

    int GetCostumeToBePurchased() const { return costumeToBePurchased; }

private:
    void UpdateCostumeKeys(int costumeId);
    UIManager* FindUIManager() const;

    Catalogue<CostumeConfig> costumes;
    std::map<int, std::string> names;
    int costumeToBePurchased = -1;
};

} // namespace game
