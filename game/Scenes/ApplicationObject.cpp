/*
 * Creates one object and adds the managers to it one after another. No reference to them is kept
 * or returned, so the order of the calls is all that this code decides: a manager can count on
 * those above it being there when it is created, but not on those below.
 */
#include "game/Scenes/ApplicationObject.h"

#include "engine/core/SceneManager.h"
#include "game/Food/FoodManager.h"
#include "game/Minigame/MiniGameManager.h"
#include "game/Misc/AnalyticsManager.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/BestieManager.h"
#include "game/Misc/CandyShopManager.h"
#include "game/Misc/CostumeManager.h"
#include "game/Misc/DanceManager.h"
#include "game/Misc/LevelManager.h"
#include "game/Misc/Localisation/LocalisationManager.h"
#include "game/Misc/MeterManager.h"
#include "game/Misc/PlayerDataManager.h"
#include "game/Misc/PombleManager.h"
#include "game/Misc/TimeManager.h"
#include "game/Misc/UISoundsPlayer.h"
#include "game/Monetization/AdManager.h"
#include "game/Monetization/CurrencyManager.h"

namespace game {

void BuildApplicationObject(engine::SceneManager& scenes) {
    engine::GameObject& object = scenes.CreateObject("ApplicationManager");
    object.AddComponent<AppManager>();
    object.AddComponent<PlayerDataManager>();
    object.AddComponent<PombleManager>();
    object.AddComponent<BestieManager>();
    object.AddComponent<FoodManager>();
    object.AddComponent<MeterManager>();
    object.AddComponent<CostumeManager>();
    object.AddComponent<LevelManager>();
    object.AddComponent<UISoundsPlayer>();
    object.AddComponent<AnalyticsManager>();
    object.AddComponent<TimeManager>();
    object.AddComponent<LocalisationManager>();
    object.AddComponent<AdManager>();
    object.AddComponent<DanceManager>();
    // Writes any missing ice cream or candy balance as it is created, so the managers added after
    // it find both keys, while those before it cannot rely on them during their own creation.
    object.AddComponent<CurrencyManager>();
    object.AddComponent<MiniGameManager>();
    object.AddComponent<CandyShopManager>();
}

} // namespace game
