#include "game/Misc/DanceManager.h"

#include "engine/app/Application.h"
#include "game/GameData/Config/DanceConfig.h"
#include "game/Misc/AppManager.h"
#include "game/Utils/Constants.h"

namespace game {
namespace {

std::string Key(const char* prefix, int id) {
    return prefix + std::to_string(id);
}

} // namespace

DanceManager::DanceManager() {
    engine::Application& app = engine::Application::Current();
    for (const DanceConfig& dance :
         DanceConfig::LoadTable(engine::Application::AssetPath(TableFile), app.GetLog())) {
        nameKeys[dance.Id] = dance.NameKey;
        prices[dance.Id] = dance.Price;
        animations[dance.Id] = dance.Animation;
        danceTypes[dance.Id] = dance.Currency;
    }
}

void DanceManager::InitialiseDanceKeys() {
    for (const auto& [id, key] : nameKeys) {
        names[id] = AppManager::instance->Localise(key);
    }
    engine::Store& store = App().GetStore();
    for (const auto& [id, price] : prices) {
        const std::string owned = Key(Constants::DANCE_PREFIX, id);
        if (store.HasKey(owned)) {
            continue;
        }
        const bool starter = id == StarterDance;
        store.SetInt(owned, starter ? 1 : 0);
        store.SetInt(Key(Constants::DANCE_VIEWED_PREFIX, id), starter ? 1 : 0);
        if (starter) {
            store.SetInt(Constants::EQUIPPED_DANCE, StarterDance);
        }
    }
}

int DanceManager::GetEquippedDance() const {
    return App().GetStore().GetInt(Constants::EQUIPPED_DANCE);
}

bool DanceManager::IsEquipped(int id) const {
    return id == GetEquippedDance();
}

bool DanceManager::CheckIfDanceIsOwned(int danceID) const {
    return App().GetStore().GetInt(Key(Constants::DANCE_PREFIX, danceID)) == 1;
}

bool DanceManager::IsOwned(int id) const {
    App().GetLog().Write("IsOwned id: " + std::to_string(id));
    const engine::Store& store = App().GetStore();
    const std::string key = Key(Constants::DANCE_PREFIX, id);
    return store.HasKey(key) && store.GetInt(key) == 1;
}

bool DanceManager::GetIsBestieDancing(std::string_view stateName) const {
    for (const auto& [id, animation] : animations) {
        if (animation == stateName) {
            return true;
        }
    }
    return false;
}

bool DanceManager::CheckIfAllDancesAreOwned() const {
    const engine::Store& store = App().GetStore();
    for (const auto& [id, price] : prices) {
        if (store.GetInt(Key(Constants::DANCE_PREFIX, id)) == 0) {
            return false;
        }
    }
    return true;
}

} // namespace game
