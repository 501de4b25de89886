/*
 * Answers questions about the bestie collection from two sources: a catalogue loaded at
 * construction, and the store, which holds an owned and a viewed flag per id plus the one equipped
 * id. InitialiseBestieKeys creates the missing store keys and should run before ownership or the
 * equipped id is asked for. Level locks come from the level manager, reached through AppManager's
 * instance, which must therefore exist by then. The component also plays the bestie's call.
 */
#include "game/Misc/BestieManager.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/data/JsonFile.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/CollectionUnlocks.h"
#include "game/Misc/LevelManager.h"
#include "game/Misc/UISoundsPlayer.h"
#include "game/Utils/Constants.h"

namespace game {
namespace {

constexpr float LowestPitch = 0.9f;
constexpr float HighestPitch = 1.1f;

std::string Key(const char* prefix, int id) {
    return prefix + std::to_string(id);
}

} // namespace

// The catalogue is loaded here rather than in Awake, so it is already filled when AppManager's
// Awake calls InitialiseBestieKeys, whichever component wakes first.
BestieManager::BestieManager() {
    engine::Application& app = engine::Application::Current();
    Besties = LoadBestieCatalogue(engine::Application::AssetPath(CatalogueFile), app.GetLog());
}

void BestieManager::Awake() {
    engine::Application& app = App();
    // Added before the sound table is read, so PlaySound has a source to work with even when the
    // table or its entry is missing and no clip is set.
    aS = &GetGameObject().AddComponent<engine::AudioSource>();
    const std::optional<nlohmann::json> table =
        engine::JsonFile::Read(engine::Application::AssetPath(UISoundsPlayer::SoundTableFile), app.GetLog(),
                               UISoundsPlayer::NoSoundTable);
    if (!table) {
        return;
    }
    // Both tests come before the read: indexing a const JSON object needs the key to exist, and
    // get throws on a value that is not a string.
    if (table->contains("bestie") && (*table)["bestie"].is_string()) {
        aS->SetClip(app.GetAudio().LoadClip((*table)["bestie"].get<std::string>()));
    } else {
        app.GetLog().Write("[BestieManager] the sound table has no bestie call");
    }
}

void BestieManager::InitialiseBestieKeys() {
    engine::Store& store = App().GetStore();
    for (const BestieConfig& bestie : Besties) {
        const std::string owned = Key(Constants::BESTIE_PREFIX, bestie.Id);
        // An owned key already in the store is left alone, so this can run at each start and a
        // newly added bestie gets its keys without disturbing the others. The equipped id is
        // written just along with the starter's first key, which keeps a later choice by the
        // player.
        if (store.HasKey(owned)) {
            continue;
        }
        const bool starter = bestie.Id == StarterBestie;
        store.SetInt(owned, starter ? 1 : 0);
        store.SetInt(Key(Constants::BESTIE_VIEWED_PREFIX, bestie.Id), starter ? 1 : 0);
        if (starter) {
            store.SetInt(Constants::EQUIPPED_BESTIE, StarterBestie);
        }
    }
    Besties.CheckStoredId(store, Constants::EQUIPPED_BESTIE, StarterBestie, App().GetLog());
}

int BestieManager::GetEquippedBestie() const {
    return App().GetStore().GetInt(Constants::EQUIPPED_BESTIE);
}

bool BestieManager::IsEquipped(int id) const {
    return id == GetEquippedBestie();
}

bool BestieManager::IsOwned(int id) const {
    const engine::Store& store = App().GetStore();
    const std::string key = Key(Constants::BESTIE_PREFIX, id);
    return store.HasKey(key) && store.GetInt(key) == 1;
}

bool BestieManager::CheckIfBestieIsLocked(int id) const {
    const LevelManager& levels = AppManager::instance->GetLevelManager();
    return IsLockedByLevel(levels.GetBestieUnlockInfo(), id, levels.GetCurrentPlayerLevel());
}

int BestieManager::GetBestieUnlockLevel(int id) const {
    return FindUnlockLevel(AppManager::instance->GetLevelManager().GetBestieUnlockInfo(), id);
}

// The highest series number serves as the count, which relies on series being numbered from 1
// without gaps. An empty catalogue gives 0.
int BestieManager::GetNumberOfSeries() const {
    int largest = 0;
    for (const BestieConfig& bestie : Besties) {
        largest = std::max(largest, bestie.Series);
    }
    return largest;
}

int BestieManager::GetNumberOfBestiesInSeries(int series) const {
    return static_cast<int>(
        std::count_if(Besties.begin(), Besties.end(),
                      [series](const BestieConfig& bestie) { return bestie.Series == series; }));
}

std::vector<BestieConfig> BestieManager::GetBestiesFromSeries(int series) const {
    std::vector<BestieConfig> found;
    std::copy_if(Besties.begin(), Besties.end(), std::back_inserter(found),
                 [series](const BestieConfig& bestie) { return bestie.Series == series; });
    return found;
}

const BestieConfig& BestieManager::GetBestieConfig(int id) const {
    return Besties.FindOrFirst(id);
}

// The keys are built from positions, not from the entries' ids, so they rely on the ids being
// exactly 0 to size minus 1: three entries give the keys for 0, 1 and 2.
std::vector<std::string> BestieManager::GetBestieUnlockKeys() const {
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < Besties.Size(); ++i) {
        keys.push_back(Key(Constants::BESTIE_PREFIX, static_cast<int>(i)));
    }
    return keys;
}

void BestieManager::PlaySound() {
    // A new pitch is drawn for each play, within a tenth of normal either way, so repeated calls
    // do not sound identical.
    aS->SetPitch(App().GetRandom().Range(LowestPitch, HighestPitch));
    aS->Play();
}

} // namespace game
