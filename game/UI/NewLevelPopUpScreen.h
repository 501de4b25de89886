#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/Misc/LevelManager.h"

namespace engine {
class Burst;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace game {

class UIManager;

// What a level gives: its cones and candy, then the pet, bestie and costume it unlocks, one slot
// each. Opened by the level-up sequence or by a tile of the level road.
class NewLevelPopUpScreen final : public engine::Component {
public:
    // Which picture of `iconSprites` each kind of slot shows.
    enum Icon { ConesIcon, PetIcon, BestieIcon, CostumeIcon, CandyIcon };

    void Awake() override;
    void CreateNewPopup(int level, bool isNewlvl);
    void DisableContainers();
    // The slots' shortcuts into the shop, each closing the popup first.
    void GoToPombleinPombleShop(int id);
    void GoToBestieinPombleShop(int id);
    bool GetIsNewLevel() const { return isNewLevel; }

    engine::Handle<UIManager> uiManager;
    engine::Handle<engine::Burst> particles;
    std::vector<engine::Handle<engine::GameObject>> itemContainers;
    std::vector<engine::Handle<engine::Image>> iconImages;
    std::vector<engine::Handle<engine::Text>> itemLabels;
    std::vector<std::string> iconSprites;
    engine::Handle<engine::Text> levelLabel;
    engine::Handle<engine::Text> titleLabel;

private:
    void DisplayUnlockedItems(int level);
    void SetContainerUnlockInformation(std::size_t slot);
    void ShowSlot(std::size_t slot, Icon icon, const std::string& text);
    void OnSlotClick(std::size_t slot, std::function<void()> shortcut);
    void CloseForShop();

    bool isNewLevel = false;
    bool container1Filled = false;
    bool container2Filled = false;
    bool container3Filled = false;
    LevelManager::UnlockTriple unlocks{-1, -1, -1};
};

} // namespace game
