#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace game {

class CostumeManager;
class PombleShopItemTile;
class UIManager;

// The wardrobe: the pet tries on the costumes that fit it one at a time, and the player buys one
// with candy or wears one already owned. Leaving puts the worn costume back on.
class CustomizationUIManager final : public engine::Component {
public:
    static constexpr const char* TileFile = "wardrobe_tile.json";

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    void ArrowButtonLeftPressed();
    void ArrowButtonRightressed();
    void PurchaseButtonPressed();
    void SelectButtonPressed();
    void ExitCustomizationUI();
    void CelebrateAfterPurchase();
    void GoToSpecificCostume(int costumeID);

    int GetShownCostume() const;
    const std::vector<int>& GetCompatibleCostumes() const { return compatibleCostumes; }

    engine::Handle<UIManager> uiManager;
    engine::Handle<engine::GameObject> arrowButtonLeft;
    engine::Handle<engine::GameObject> arrowButtonRight;
    engine::Handle<engine::GameObject> buyButton;
    engine::Handle<engine::GameObject> selectButton;
    engine::Handle<engine::GameObject> locked;
    engine::Handle<engine::GameObject> selectedLabel;
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> price;
    engine::Handle<engine::Text> lockText;
    engine::Handle<CostumeManager> costumeManager;
    engine::Handle<engine::GameObject> pomble;
    int pageNumber = 0;
    std::vector<int> compatibleCostumes;
    bool onEnabled = false;
    // Where a tile per costume goes, to pick one at once.
    engine::Handle<engine::GameObject> costumeTiles;

private:
    void UpdateCostume(int costumeID);
    void checkIfOwnedAndUnlocked(int costumeID);
    void BuildCostumeTiles();
    void ShowCostumeTiles() const;
    void FindScreenManager();

    std::vector<engine::Handle<PombleShopItemTile>> tiles; // by costume id
};

} // namespace game
