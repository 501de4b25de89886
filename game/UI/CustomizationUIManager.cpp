/*
 * Drives the wardrobe: pages through the costumes that fit the equipped pet, tries them on and
 * equips or offers them. OnEnable rebuilds the list and raises a flag, and the next Update shows
 * the no-costume page unless GoToSpecificCostume got there first. Arrows and tiles lead to
 * UpdateCostume, which dresses a new pet and ends in checkIfOwnedAndUnlocked, where buttons and
 * tiles are set from the store. That check depends on pageNumber, so the page has to be right by
 * then.
 */
#include "game/UI/CustomizationUIManager.h"

#include <algorithm>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Characters/PombleWibbet.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/CostumeManager.h"
#include "game/Misc/PombleManager.h"
#include "game/Misc/UISoundsPlayer.h"
#include "game/Scenes/ScreenFiles.h"
#include "game/UI/ConfirmPurchasePopUp.h"
#include "game/UI/PombleShopItemTile.h"
#include "game/UI/UIManager.h"
#include "game/Utils/Constants.h"
#include "game/Utils/SetActiveIfAny.h"

namespace game {
namespace {

AppManager& Hub() {
    return *AppManager::instance;
}

// The ids 0, 4 and 7 give "0,4,7"; an empty list gives an empty text.
std::string Join(const std::vector<int>& ids) {
    std::string text;
    for (const int id : ids) {
        text += (text.empty() ? "" : ",") + std::to_string(id);
    }
    return text;
}

// Gives null both when the named child is missing and when it lacks the component, so callers must
// check.
template <class T> T* Part(engine::GameObject& root, const char* name) {
    engine::GameObject* object = root.FindDescendant(name);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

} // namespace

void CustomizationUIManager::Awake() {
    // Set before the tiles are built, because their number comes from this manager.
    costumeManager = &Hub().GetCostumeManager();
    BuildCostumeTiles();
}

void CustomizationUIManager::FindScreenManager() {
    if (uiManager == nullptr) {
        engine::GameObject* home = App().GetSceneManager().FindWithTag(UIManager::Tag);
        uiManager = home != nullptr ? home->GetComponent<UIManager>() : nullptr;
    }
}

void CustomizationUIManager::OnEnable() {
    const int pet = Hub().GetPombleManager().GetEquippedPomble();
    // Read again on each enable, since another pet may have been equipped while the wardrobe was
    // closed.
    compatibleCostumes = Hub().GetPombleManager().GetCompatibleCostumes(pet);
    pageNumber = 0;
    onEnabled = true;
    App().GetLog().Write("[CustomizationUIManager] equipped pomble: " + std::to_string(pet));
    App().GetLog().Write("[CustomizationUIManager] compatible costumes: " + Join(compatibleCostumes));
    ShowCostumeTiles();
}

void CustomizationUIManager::Start() {
    FindScreenManager();
    // Serves the pending request at once. The screen manager has to be found first, as
    // UpdateCostume swaps the pet through it.
    Update();
}

void CustomizationUIManager::Update() {
    if (onEnabled) {
        // Lowered before the work, so one enable leads to one showing.
        onEnabled = false;
        UpdateCostume(0);
    }
}

int CustomizationUIManager::GetShownCostume() const {
    // A page outside the list, or an empty list, gives 0. With costumes 0, 4 and 7, page 2 gives
    // 7.
    return pageNumber >= 0 && pageNumber < static_cast<int>(compatibleCostumes.size())
               ? compatibleCostumes[static_cast<std::size_t>(pageNumber)]
               : 0;
}

// Every costume shown dresses a fresh copy of the equipped pet.
void CustomizationUIManager::UpdateCostume(int costumeID) {
    App().GetLog().Write(" UpdateCostumeCostumeID: " + std::to_string(costumeID));
    if (uiManager != nullptr) {
        // The swap returns the new pet, which replaces the handle to the old one. Without a screen
        // manager the pet already held, if there is one, is dressed instead.
        pomble = uiManager->SwapPomble(Hub().GetPombleManager().GetEquippedPomble(), false);
    }
    if (PombleWibbet* pet = pomble != nullptr ? pomble->GetComponent<PombleWibbet>() : nullptr) {
        pet->SetCostume(costumeID);
    }
    if (title != nullptr) {
        title->SetText(costumeManager->GetName(costumeID));
    }
    if (price != nullptr) {
        price->SetText(std::to_string(costumeManager->GetPrice(costumeID)));
    }
    checkIfOwnedAndUnlocked(costumeID);
}

void CustomizationUIManager::ArrowButtonLeftPressed() {
    if (pageNumber > 0) {
        --pageNumber;
        UpdateCostume(GetShownCostume());
    }
}

void CustomizationUIManager::ArrowButtonRightressed() {
    // The size is made signed before 1 is taken off: an empty list gives -1 and the arrow does
    // nothing, where an unsigned size would wrap to a huge number.
    if (pageNumber < static_cast<int>(compatibleCostumes.size()) - 1) {
        ++pageNumber;
        UpdateCostume(GetShownCostume());
    }
}

// Asked for as the wardrobe opens, this costume is shown instead of the no-costume page.
void CustomizationUIManager::GoToSpecificCostume(int costumeID) {
    App().GetLog().Write(" GoToSpecificCostume: " + std::to_string(costumeID));
    // Drops the request left by OnEnable, which would otherwise replace this costume with costume
    // 0 on the next Update.
    onEnabled = false;
    UpdateCostume(costumeID);
    const auto found = std::find(compatibleCostumes.begin(), compatibleCostumes.end(), costumeID);
    // With costumes 0, 4 and 7, asking for 7 lands on page 2; a costume not in the list falls back
    // to page 0.
    pageNumber = found != compatibleCostumes.end() ? static_cast<int>(found - compatibleCostumes.begin()) : 0;
    // Checked a second time because the check inside UpdateCostume ran with the previous page
    // number.
    checkIfOwnedAndUnlocked(costumeID);
}

// Page 0 is the no-costume page whatever its entry says.
void CustomizationUIManager::checkIfOwnedAndUnlocked(int costumeID) {
    SetActiveIfAny(locked, false);
    SetActiveIfAny(selectedLabel, false);
    const engine::Store& store = App().GetStore();
    const int worn = store.GetInt(Constants::EQUIPPED_COSTUME);
    const bool owned = store.GetInt(Constants::COSTUME_PREFIX + std::to_string(costumeID)) == 1;
    const bool shownIsWorn = pageNumber == 0 ? worn == 0 : costumeID == worn;
    // Page 0 can be chosen while something is worn, as choosing it takes the costume off. On page
    // 2 with costume 7 shown and 4 worn, owning 7 brings the select button and not owning it the
    // buy button.
    const bool canWear = pageNumber == 0 ? worn != 0 : !shownIsWorn && owned;
    SetActiveIfAny(selectedLabel, shownIsWorn);
    SetActiveIfAny(selectButton, canWear);
    // Exactly one of the label, the select button and the buy button is on, since canWear is false
    // whenever the shown costume is worn.
    SetActiveIfAny(buyButton, !shownIsWorn && !canWear);
    // Nothing is for sale on the no-costume page.
    if (price != nullptr && price->GetTransform().GetParent() != nullptr) {
        // The price's parent is switched, so everything grouped with the price goes with it.
        price->GetTransform().GetParent()->GetGameObject().SetActive(pageNumber != 0);
    }
    ShowCostumeTiles();
}

void CustomizationUIManager::PurchaseButtonPressed() {
    ConfirmPurchasePopUp* confirm = uiManager != nullptr ? uiManager->confirmPurchasePopUp.Get() : nullptr;
    if (confirm == nullptr) {
        return;
    }
    Hub().GetUISoundsPlayer().PopUpOpened();
    confirm->GetGameObject().SetActive(true);
    // The pop-up keeps this id and buys it on yes, so it is set again at every opening.
    confirm->SetCostumeId(GetShownCostume());
}

void CustomizationUIManager::SelectButtonPressed() {
    const int costume = pageNumber == 0 ? 0 : GetShownCostume();
    App().GetLog().Write("Equip pressed compatibleCostumes[pageNumber]:" + std::to_string(costume));
    costumeManager->EquipCostume(costume);
    // Comes after the equip call because it reads the worn costume back from the store.
    checkIfOwnedAndUnlocked(costume);
    Hub().GetUISoundsPlayer().ButtonClicked();
}

void CustomizationUIManager::ExitCustomizationUI() {
    Hub().GetUISoundsPlayer().PopUpClosed();
    if (PombleWibbet* pet = pomble != nullptr ? pomble->GetComponent<PombleWibbet>() : nullptr) {
        // The pet may be wearing a costume that was only tried on, so the stored one is put back.
        pet->SetCostume(App().GetStore().GetInt(Constants::EQUIPPED_COSTUME));
    }
}

void CustomizationUIManager::CelebrateAfterPurchase() {
    // Ownership is read again, so a costume just bought can change from buy to select.
    checkIfOwnedAndUnlocked(GetShownCostume());
    Hub().GetUISoundsPlayer().Celebrate();
}

// The tiles

void CustomizationUIManager::BuildCostumeTiles() {
    // Without a parent for the tiles none are built, and the arrows still page through the
    // costumes.
    if (costumeTiles == nullptr) {
        return;
    }
    const int count = costumeManager->getCostumeLength();
    for (int id = 0; id < count; ++id) {
        engine::GameObject* root =
            ScreenFiles::Build(App().GetSceneManager(), TileFile, &costumeTiles->GetTransform());
        if (root == nullptr) {
            // A tile that cannot be built ends the loop; those made before it stay in use.
            return;
        }
        root->SetName("CostumeTile" + std::to_string(id));
        PombleShopItemTile& tile = root->AddComponent<PombleShopItemTile>();
        tile.id = id;
        tile.Background = Part<engine::Image>(*root, "CostumeTileBackground");
        tile.Border = Part<engine::Image>(*root, "CostumeTileBorder");
        tile.Banners = Part<engine::Image>(*root, "CostumeTileBanner");
        tile.PombleIcon = Part<engine::Image>(*root, "CostumeTileIcon");
        tile.Price = Part<engine::Text>(*root, "CostumeTilePrice");
        tile.CandyIcon = root->FindDescendant("CostumeTileCandy");
        tile.button = root->GetComponent<engine::Button>();
        if (tile.PombleIcon != nullptr) {
            tile.PombleIcon->sprite = "home/costumes/icon_" + std::to_string(id);
        }
        if (tile.button != nullptr) {
            // The id is captured by value, so each button keeps its own costume after the loop has
            // moved on.
            tile.button->onClick.AddListener([this, id] {
                Hub().GetUISoundsPlayer().ButtonClicked();
                GoToSpecificCostume(id);
            });
        }
        tiles.emplace_back(&tile);
    }
}

// Only the costumes that fit the pet, each as worn, owned or for sale (with its candy price), the
// one shown a little larger.
void CustomizationUIManager::ShowCostumeTiles() const {
    using State = PombleShopItemTile::State;
    constexpr float ShownScale = 1.12f;
    const engine::Store& store = App().GetStore();
    const int worn = store.GetInt(Constants::EQUIPPED_COSTUME);
    for (PombleShopItemTile* tile : tiles) {
        if (tile == nullptr) {
            continue;
        }
        const int id = tile->id;
        const bool fits =
            std::find(compatibleCostumes.begin(), compatibleCostumes.end(), id) != compatibleCostumes.end();
        tile->GetGameObject().SetActive(fits);
        // Id 0 stands for no costume and counts as owned without a store entry.
        const bool owned = id == 0 || store.GetInt(Constants::COSTUME_PREFIX + std::to_string(id)) == 1;
        // Worn is tested before owned. With 4 worn, tile 4 is equipped, tile 0 is owned, and tile
        // 7 without a purchase is for sale and shows its price.
        const State state = id == worn ? State::Equipped : owned ? State::Owned : State::NotOwned;
        tile->Tint(state);
        SetActiveIfAny(tile->CandyIcon, state == State::NotOwned);
        if (tile->Price != nullptr) {
            tile->Price->SetText(state == State::NotOwned ? std::to_string(costumeManager->GetPrice(id))
                                                          : "");
        }
        // The other tiles are set back to 1, which shrinks the one shown before.
        tile->GetTransform().SetLocalScale(glm::vec3(id == GetShownCostume() ? ShownScale : 1.0f));
    }
}

} // namespace game
