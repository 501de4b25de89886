/*
 * Loads the dance catalogue and keeps ownership, viewed marks and the equipped dance in the store.
 * InitialiseDanceKeys fills in names and missing keys, and must run before names are asked for.
 * The queries then read the store directly, so a changed key shows at once.
 */
#include "game/Misc/DanceManager.h"

#include <algorithm>

#include "engine/app/Application.h"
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
    dances = LoadDanceCatalogue(engine::Application::AssetPath(TableFile), app.GetLog());
}

void DanceManager::InitialiseDanceKeys() {
    names.clear();
    for (const DanceConfig& dance : dances) {
        // Needs AppManager to exist already, since its instance is used without a check.
        names[dance.Id] = AppManager::instance->Localise(dance.NameKey);
    }
    engine::Store& store = App().GetStore();
    for (const DanceConfig& dance : dances) {
        const std::string owned = Key(Constants::DANCE_PREFIX, dance.Id);
        // An existing ownership key means this dance was set up before, so its ownership and
        // viewed mark are kept.
        if (store.HasKey(owned)) {
            continue;
        }
        const bool starter = dance.Id == StarterDance;
        // On a first start only the starter dance is owned and already viewed; the others begin at
        // 0 for both.
        store.SetInt(owned, starter ? 1 : 0);
        store.SetInt(Key(Constants::DANCE_VIEWED_PREFIX, dance.Id), starter ? 1 : 0);
        if (starter) {
            // Tied to the starter's missing key, so later starts do not overwrite the player's
            // chosen dance.
            store.SetInt(Constants::EQUIPPED_DANCE, StarterDance);
        }
    }
    dances.CheckStoredId(store, Constants::EQUIPPED_DANCE, StarterDance, App().GetLog());
}

const std::string& DanceManager::GetName(int id) const {
    static const std::string none;
    const auto found = names.find(id);
    return found != names.end() ? found->second : none;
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
    // Compares the animation state's name with each dance in the catalogue, owned or not, and is
    // false for an empty catalogue.
    return std::any_of(dances.begin(), dances.end(),
                       [stateName](const DanceConfig& dance) { return dance.Animation == stateName; });
}

bool DanceManager::CheckIfAllDancesAreOwned() const {
    const engine::Store& store = App().GetStore();
    // The starter needs no exception here because its key is set to 1 at setup. An empty catalogue
    // gives true.
    return std::all_of(dances.begin(), dances.end(), [&store](const DanceConfig& dance) {
        return store.GetInt(Key(Constants::DANCE_PREFIX, dance.Id)) != 0;
    });
}

} // namespace game
