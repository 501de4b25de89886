#include "game/Scenes/ApplicationObject.h"

#include "engine/core/SceneManager.h"
#include "game/Misc/AnalyticsManager.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/LevelManager.h"
#include "game/Misc/MeterManager.h"
#include "game/Misc/PlayerDataManager.h"
#include "game/Misc/TimeManager.h"
#include "game/Monetization/CurrencyManager.h"

namespace game {

void BuildApplicationObject(engine::SceneManager& scenes) {
    engine::GameObject& object = scenes.CreateObject("ApplicationManager");
    object.AddComponent<AppManager>();
    object.AddComponent<PlayerDataManager>();
    object.AddComponent<MeterManager>();
    object.AddComponent<LevelManager>();
    object.AddComponent<AnalyticsManager>();
    object.AddComponent<TimeManager>();
    object.AddComponent<CurrencyManager>();
}

} // namespace game
