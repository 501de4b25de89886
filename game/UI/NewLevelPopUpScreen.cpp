/*
 * Fills the popup that tells what a level gives and leads from its items to the shop.
 * CreateNewPopup sets the title, level and particles, stores the level's unlocks and then has the
 * slots filled: the first two with ice cream and candy amounts, the rest with unlocked items one
 * by one. Clicking a pet or bestie closes the popup before the UI manager switches to that item in
 * the shop. Three flags, reset at each filling, record which unlocks already have a slot.
 */
#include "game/UI/NewLevelPopUpScreen.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/effects/Burst.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/BestieManager.h"
#include "game/Misc/CostumeManager.h"
#include "game/Misc/PombleManager.h"
#include "game/Misc/UISoundsPlayer.h"
#include "game/UI/LevelUIManager.h"
#include "game/UI/UIManager.h"

namespace game {
namespace {

constexpr std::size_t ConesSlot = 0;
constexpr std::size_t CandySlot = 1;
// In the unlock array this stands for no item of that kind.
constexpr int None = -1;

AppManager& Hub() {
    return *AppManager::instance;
}

} // namespace

void NewLevelPopUpScreen::Awake() {
    engine::GameObject* home = App().GetSceneManager().FindWithTag(UIManager::Tag);
    // Without a home object this stays null, and the shop shortcuts then do no more than write to
    // the log.
    uiManager = home != nullptr ? home->GetComponent<UIManager>() : nullptr;
}

void NewLevelPopUpScreen::CreateNewPopup(int level, bool isNewlvl) {
    Hub().GetUISoundsPlayer().LevelUp();
    // Kept for LevelUIManager::CloseNewLevelPopUp, which reads it to decide whether the popup UI
    // closes as well.
    isNewLevel = isNewlvl;
    const LevelManager& levels = Hub().GetLevelManager();
    // The player's own level counts as unlocked: at level 5, a popup for 5 plays the particles and
    // one for 6 stops them.
    const bool locked = levels.GetCurrentPlayerLevel() < level;
    if (particles != nullptr) {
        if (locked) {
            particles->Stop();
        } else {
            particles->Play();
        }
    }
    if (titleLabel != nullptr) {
        titleLabel->SetText(Hub().Localise(locked ? "locked" : "unlocked!"));
    }
    if (levelLabel != nullptr) {
        levelLabel->SetText(std::to_string(level));
    }
    // Stored before the slots are filled, because SetContainerUnlockInformation reads the member
    // and not a parameter.
    unlocks = levels.GetUnlockArray(level);
    DisplayUnlockedItems(level);
}

void NewLevelPopUpScreen::DisplayUnlockedItems(int level) {
    container1Filled = container2Filled = container3Filled = false;
    const LevelManager& levels = Hub().GetLevelManager();
    for (std::size_t slot = 0; slot < itemContainers.size(); ++slot) {
        // Hidden first, since ShowSlot runs only for slots with something to show. With unlocks
        // -1, 3 and 7, slot 2 gets bestie 3, slot 3 costume 7, and a slot 4 would stay hidden.
        if (itemContainers[slot] != nullptr) {
            itemContainers[slot]->SetActive(false);
        }
        if (slot == ConesSlot) {
            ShowSlot(slot, ConesIcon, std::to_string(levels.GetIceCreamReward(level)));
        } else if (slot == CandySlot) {
            ShowSlot(slot, CandyIcon, std::to_string(levels.GetCandyReward(level)));
        } else {
            SetContainerUnlockInformation(slot);
        }
    }
}

// The next item the level unlocks, in the order pet, bestie, costume; none left hides the slot.
void NewLevelPopUpScreen::SetContainerUnlockInformation(std::size_t slot) {
    if (itemContainers[slot] != nullptr) {
        if (auto* button = itemContainers[slot]->GetComponent<engine::Button>()) {
            // The buttons outlive each filling, so without this a click would also run the
            // shortcut of an earlier level's item.
            button->onClick.RemoveAllListeners();
        }
    }
    const auto [pet, bestie, costume] = unlocks;
    if (pet != None && !container1Filled) {
        container1Filled = true;
        ShowSlot(slot, PetIcon, Hub().GetPombleManager().GetName(pet));
        OnSlotClick(slot, [this, pet] { GoToPombleinPombleShop(pet); });
    } else if (bestie != None && !container2Filled) {
        container2Filled = true;
        ShowSlot(slot, BestieIcon, Hub().GetBestieManager().GetName(bestie));
        OnSlotClick(slot, [this, bestie] { GoToBestieinPombleShop(bestie); });
    } else if (costume != None && !container3Filled) {
        // A costume gets no shortcut, so its slot only informs. Its name goes through Localise,
        // unlike the pet's and the bestie's.
        container3Filled = true;
        ShowSlot(slot, CostumeIcon, Hub().Localise(Hub().GetCostumeManager().GetName(costume)));
    }
}

void NewLevelPopUpScreen::ShowSlot(std::size_t slot, Icon icon, const std::string& text) {
    if (itemContainers[slot] != nullptr) {
        itemContainers[slot]->SetActive(true);
    }
    // The icon and label lists may be shorter than itemContainers and are checked here; the
    // container index is not, so slot must be below itemContainers.size().
    if (slot < iconImages.size() && iconImages[slot] != nullptr && icon < iconSprites.size()) {
        iconImages[slot]->sprite = iconSprites[icon];
    }
    if (slot < itemLabels.size() && itemLabels[slot] != nullptr) {
        itemLabels[slot]->SetText(text);
    }
}

void NewLevelPopUpScreen::OnSlotClick(std::size_t slot, std::function<void()> shortcut) {
    if (itemContainers[slot] == nullptr) {
        return;
    }
    if (auto* button = itemContainers[slot]->GetComponent<engine::Button>()) {
        button->onClick.AddListener(std::move(shortcut));
    }
}

void NewLevelPopUpScreen::GoToPombleinPombleShop(int id) {
    App().GetLog().Write("GoToPombleinPombleShop");
    CloseForShop();
    if (uiManager != nullptr) {
        uiManager->SwitchToPombleShopItem(id);
    }
}

void NewLevelPopUpScreen::GoToBestieinPombleShop(int id) {
    App().GetLog().Write("GoToBestieinPombleShop");
    CloseForShop();
    if (uiManager != nullptr) {
        uiManager->SwitchToBestieShopItem(id);
    }
}

void NewLevelPopUpScreen::CloseForShop() {
    if (uiManager == nullptr) {
        return;
    }
    if (uiManager->levelUIManager != nullptr) {
        uiManager->levelUIManager->CloseNewLevelPopUp();
    }
    // CloseNewLevelPopUp closes this UI only for a level-up popup, so one opened to look at a
    // level needs the call here.
    uiManager->ClosePopUpUI(false);
}

// While the tutorial shows its first level, the unlocked items lead nowhere.
void NewLevelPopUpScreen::DisableContainers() {
    // Slots 0 and 1 hold the ice cream and candy amounts, which carry no shortcut; the items start
    // at 2.
    for (std::size_t slot = 2; slot < itemContainers.size() && slot < 4; ++slot) {
        if (itemContainers[slot] == nullptr) {
            continue;
        }
        if (auto* button = itemContainers[slot]->GetComponent<engine::Button>()) {
            button->SetInteractable(false);
        }
    }
}

} // namespace game
