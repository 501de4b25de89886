/*
 * Loads the costume catalogue, keeps an ownership key per costume and the worn costume's id in the
 * store, and sells costumes for candy. InitialiseCostumeKeys has to run before the rest, since
 * names, unlock keys and equipping depend on what it sets up. A purchase goes from
 * TryToPurchaseCostume, which checks the candy, through PurchaseCostume to UpdateCostumeKeys, the
 * same step that equipping uses.
 */
#include "game/Misc/CostumeManager.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/Misc/AnalyticsManager.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/Localisation/LocalisationManager.h"
#include "game/UI/CustomizationUIManager.h"
#include "game/UI/UIManager.h"
#include "game/Utils/Constants.h"

namespace game {
namespace {

std::string Key(int id) {
    return Constants::COSTUME_PREFIX + std::to_string(id);
}

} // namespace

CostumeManager::CostumeManager() {
    engine::Application& app = engine::Application::Current();
    costumes = LoadCostumeCatalogue(engine::Application::AssetPath(TableFile), app.GetLog());
}

void CostumeManager::InitialiseCostumeKeys() {
    // Rebuilt from scratch, so a repeated call picks up the current texts. Without a
    // LocalisationManager the untranslated key serves as the name.
    names.clear();
    for (const CostumeConfig& costume : costumes) {
        names[costume.Id] = LocalisationManager::instance != nullptr
                                ? LocalisationManager::instance->GetText(costume.NameKey)
                                : costume.NameKey;
    }
    engine::Store& store = App().GetStore();
    for (const CostumeConfig& costume : costumes) {
        // Only missing keys are written, so costumes already owned stay owned and ones added to
        // the catalogue start unowned.
        if (!store.HasKey(Key(costume.Id))) {
            store.SetInt(Key(costume.Id), 0);
        }
    }
    if (!store.HasKey(Constants::EQUIPPED_COSTUME)) {
        store.SetInt(Constants::EQUIPPED_COSTUME, NoCostume);
    }
    // Runs after the default is written, so there is a stored id to check even on a first start.
    costumes.CheckStoredId(store, Constants::EQUIPPED_COSTUME, NoCostume, App().GetLog());
}

const std::string& CostumeManager::GetName(int id) const {
    // The result is a reference, so the empty answer needs a string that outlives the call.
    static const std::string none;
    const auto found = names.find(id);
    return found != names.end() ? found->second : none;
}

const std::string& CostumeManager::GetCostumeTemplate(int id, int pet) const {
    static const std::string none;
    const CostumeConfig* costume = costumes.Find(id);
    if (costume == nullptr) {
        costume = costumes.Find(NoCostume);
    }
    if (costume == nullptr) {
        return none;
    }
    const std::vector<int>& secondModelPets = costume->SecondModelPets;
    // The second model is used only when the costume has one and lists this pet. With two models
    // and SecondModelPets {3}, pet 3 gets Models[1] and pet 1 gets Models[0].
    const bool second =
        costume->Models.size() > 1 &&
        std::find(secondModelPets.begin(), secondModelPets.end(), pet) != secondModelPets.end();
    return costume->Models[second ? 1 : 0];
}

std::vector<std::string> CostumeManager::GetCostumeUnlockKeys() const {
    std::vector<std::string> keys;
    // Walks the names, not the catalogue, so the list is in ascending id order and is empty until
    // InitialiseCostumeKeys has run.
    for (const auto& [id, name] : names) {
        keys.push_back(Key(id));
    }
    return keys;
}

void CostumeManager::UpdateCostumeKeys(int costumeId) {
    engine::Application& app = App();
    engine::Store& store = app.GetStore();
    // Keys are created here only for catalogue costumes, so a missing key means an unknown id or a
    // call before initialisation, and nothing is written.
    if (!store.HasKey(Key(costumeId))) {
        return;
    }
    app.GetLog().Write("[CostumeManager] costume " + std::to_string(costumeId) + " owned and worn");
    store.SetInt(Key(costumeId), 1);
    store.SetInt(Constants::EQUIPPED_COSTUME, costumeId);
}

void CostumeManager::EquipCostume(int costumeId) {
    UpdateCostumeKeys(costumeId);
}

void CostumeManager::TryToPurchaseCostume(int costumeId) {
    const CostumeConfig* costume = costumes.Find(costumeId);
    if (costume == nullptr) {
        App().GetLog().Write("[CostumeManager] no costume " + std::to_string(costumeId) + " to buy");
        return;
    }
    // PurchaseCostume takes no argument and reads the id from this field, so it must be set before
    // that call.
    costumeToBePurchased = costumeId;
    const int price = costume->Price;
    engine::Store& store = App().GetStore();
    if (!store.HasKey(Constants::CANDY)) {
        return;
    }
    const int candy = store.GetInt(Constants::CANDY);
    // The exact price is enough: 20 candy for a costume costing 20 leaves 0.
    if (candy < price) {
        App().GetLog().Write("[CostumeManager] not enough candy for costume " + std::to_string(costumeId));
        if (UIManager* home = FindUIManager()) {
            home->ShowOutOfCandyPopUp(true);
        }
        return;
    }
    PurchaseCostume();
    store.SetInt(Constants::CANDY, candy - price);
}

void CostumeManager::PurchaseCostume() {
    // The keys are written before the wardrobe celebrates, so the costume is already owned and
    // worn by then.
    UpdateCostumeKeys(costumeToBePurchased);
    AppManager::instance->GetAnalyticsManager().ReportCostumePurchased(costumeToBePurchased);
    // Cleared only after the analytics report, which still needs the id; -1 means that no purchase
    // is pending.
    costumeToBePurchased = -1;
    UIManager* home = FindUIManager();
    if (CustomizationUIManager* wardrobe = home != nullptr ? home->customizationUIManager.Get() : nullptr) {
        wardrobe->CelebrateAfterPurchase();
    }
}

UIManager* CostumeManager::FindUIManager() const {
    // Looked up by tag on each call instead of being cached, and null when no tagged object is
    // found, so callers must check the result.
    engine::GameObject* home = App().GetSceneManager().FindWithTag(UIManager::Tag);
    return home != nullptr ? home->GetComponent<UIManager>() : nullptr;
}

bool CostumeManager::CheckIfAllCostumesAreOwned() const {
    const engine::Store& store = App().GetStore();
    return std::all_of(costumes.begin(), costumes.end(), [&store](const CostumeConfig& costume) {
        // NoCostume is left out because its key starts at 0 and would otherwise hold the answer at
        // false.
        return costume.Id == NoCostume || store.GetInt(Key(costume.Id)) != 0;
    });
}

} // namespace game
