#pragma once

#include "engine/core/Component.h"
#include "game/Food/Food.h"

namespace game {

// The food catalogue, the pantry (one count of portions per food in the store) and eating a
// portion, which fills the pet and gives XP.
class FoodManager final : public engine::Component {
public:
    static constexpr const char* CatalogueFile = "catalogue/foods.json";

    // Reads the catalogue and creates the pantry keys; once, at start-up.
    void Initialize();
    // The food with that id, or nullptr for an id the catalogue lacks.
    const Food* GetFood(int id) const { return _foodMap.Find(id); }
    // Every food, in catalogue order.
    const FoodCatalogue& GetAllFood() const { return _foodMap; }
    // Portions of the food in the pantry. A negative count is read as 0 and written back.
    int GetPortions(const Food& food) const;
    // One portion eaten: fullness up by its nourishment, half of that as XP, one portion less.
    void EatFood(int foodID);
    bool GetFoodEaten() const { return foodEaten; }
    void SetFoodEaten(bool eaten) { foodEaten = eaten; }

private:
    void InitialiseFoodKeys() const;

    FoodCatalogue _foodMap;
    bool foodEaten = false;
};

} // namespace game
