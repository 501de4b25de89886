#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/Color.h"
#include "game/GameData/Config/BestieConfig.h"
#include "game/GameData/Config/PombleConfig.h"
#include "game/UI/OutOfConesRequester.h"
#include "game/UI/PombleShopItemTile.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

class ItemSelectionPopupScript;
class UIManager;

// The character shop's pets, besties and dances: builds their grids once, keeps each tile in step
// with what the player owns and uses, and runs the item popup that buys an item with candy or
// cones or makes an owned one the active one.
class NewPombleShopUI final : public OutOfConesRequester {
public:
    static constexpr const char* Pomble = "Pomble";
    static constexpr const char* Bestie = "Bestie";
    static constexpr const char* Dance = "Dance";
    static constexpr int DanceColourCount = 6;

    // The tint of a dance's picture, by dance id.
    static engine::Color DanceColour(int danceID);

    void CreateAllShops();
    void UpdatePombleLockedItem(int unlockId);
    void UpdateBestieLockedItem(int unlockId);
    void CloseItemSelectionPopup();
    bool IsItemSelectionPopupOpen() const;
    void PurchasePomble(const PombleConfig& config);
    void PurchaseBestie(const BestieConfig& config);
    void PurchaseDance(int id);
    void CloseShop();
    void CompletePurchasePaidWithCandy() override;

    const std::vector<engine::Handle<PombleShopItemTile>>& GetPombleTiles() const { return _pombleItemPool; }

    engine::Handle<UIManager> uiManager;
    engine::Handle<engine::GameObject> _pombleContentContainer;
    engine::Handle<engine::GameObject> _bestieContentContainer;
    engine::Handle<engine::GameObject> _danceContentContainer;
    // Screen files of a series row, a tile and a series title.
    std::string _pombleSeriesContainerTemplate = "shop_series_row.json";
    std::string _pombleShopItemTemplate = "shop_tile.json";
    std::string _seriesTitleTemplate = "shop_series_title.json";
    std::string danceIcon = "shop/dance_icon";
    engine::Handle<ItemSelectionPopupScript> _itemSelectionPopup;

    std::string purchaseType = Pomble;
    PombleConfig currentPombleConfig;
    BestieConfig currentBestieConfig;
    int currentDanceID = 0;

private:
    using Tile = engine::Handle<PombleShopItemTile>;
    struct Offer {
        const char* kind;
        std::string name;
        std::string sprite;
        engine::Color tint;
        std::string currency;
        int price = 0;
        bool equipped = false;
        bool owned = false;
    };

    void CreatePombleShop();
    void CreateBestieShop();
    void CreateDanceShop();
    // A series' title and its row, named after `name`; the row, where its tiles go.
    engine::Transform* AddSeries(engine::GameObject& container, const std::string& name,
                                 const std::string& title, bool exclusives);
    PombleShopItemTile* BuildTile(engine::Transform& row, const std::string& name, const Offer& offer,
                                  std::vector<Tile>& pool, Tile& equipped);
    static void ShowState(PombleShopItemTile& tile, PombleShopItemTile::State state, const Offer& offer);
    void OnTileClicked(PombleShopItemTile& tile, std::function<void()> open) const;

    Offer PombleOffer(const PombleConfig& config) const;
    Offer BestieOffer(const BestieConfig& config) const;
    Offer DanceOffer(int id) const;
    void PombleShopItemPressed(const PombleConfig& config, PombleShopItemTile& tile);
    void BestieShopItemPressed(const BestieConfig& config, PombleShopItemTile& tile);
    void DanceShopItemPressed(int id, PombleShopItemTile& tile);
    void OpenPopup(const Offer& offer, std::function<void()> buy, std::function<void()> swap);

    void BuyPombleButtonPressed(const PombleConfig& config);
    void BuyBestieButtonPressed(const BestieConfig& config);
    void BuyDanceButtonPressed(int id);
    bool Pay(const std::string& currency, int price);
    void SwapPombleButtonPressed(int id);
    void SwapBestieButtonPressed(int id);
    void SwapDanceButtonPressed(int id);
    void MoveEquipped(Tile& equipped, Tile& selected);
    void AfterPurchase();

    std::vector<Tile> _pombleItemPool;
    std::vector<Tile> _bestieItemPool;
    std::vector<Tile> _danceItemPool;
    Tile _currentlyEquippedPomble;
    Tile _currentlyEquippedBestie;
    Tile _currentlyEquippedDance;
    Tile _currentlySelectedPomble;
    Tile _currentlySelectedBestie;
    Tile _currentlySelectedDance;
};

} // namespace game
