/*
 * Keeps the portion counts in the store in step with the catalogue and books each meal. Initialize
 * has to run first, since GetFood finds nothing in an empty catalogue. EatFood raises the
 * foodEaten flag, which FoodUIManager polls and clears to refill the plates.
 */
#include "game/Food/FoodManager.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/LevelManager.h"
#include "game/Misc/MeterManager.h"
#include "game/Utils/RoundReward.h"

namespace game {
namespace {

constexpr double XpPerNourishment = 0.5;

} // namespace

void FoodManager::Initialize() {
    engine::Application& app = App();
    _foodMap = LoadFoodCatalogue(engine::Application::AssetPath(CatalogueFile), app.GetLog());
    InitialiseFoodKeys();
}

void FoodManager::InitialiseFoodKeys() const {
    engine::Store& store = App().GetStore();
    for (const Food& food : _foodMap) {
        // Only a missing key is set to 0, so counts saved earlier are kept.
        if (!store.HasKey(food.GetFoodKey())) {
            store.SetInt(food.GetFoodKey(), 0);
        } else {
            // Called for its repair of a negative count; the result is not needed.
            GetPortions(food);
        }
    }
}

int FoodManager::GetPortions(const Food& food) const {
    engine::Store& store = App().GetStore();
    const std::string key = food.GetFoodKey();
    const int portions = store.GetInt(key);
    if (portions >= 0) {
        return portions;
    }
    App().GetLog().Write("[FoodManager] " + key + " held " + std::to_string(portions) +
                         " portions: read as 0 and written back");
    store.SetInt(key, 0);
    return 0;
}

// The pantry never goes below empty, even for a portion eaten that it did not hold.
void FoodManager::EatFood(int foodID) {
    const Food* food = GetFood(foodID);
    if (food == nullptr) {
        return;
    }
    AppManager& hub = *AppManager::instance;
    hub.GetMeterManager().IncreaseHungerMeter(food->foodPercentage);
    // A food of 20 percent gives 20 to the hunger meter and 10, passed through RoundReward, as XP.
    hub.GetLevelManager().UpdateXP(RoundReward(food->foodPercentage * XpPerNourishment));
    App().GetStore().SetInt(food->GetFoodKey(), std::max(GetPortions(*food) - 1, 0));
    foodEaten = true;
}

} // namespace game
