#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/Food/PriceType.h"

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

namespace game {

struct Food;
class FoodItem;
class FoodManager;

// The kitchen's three plates, each showing one food of the pantry with its count or, when empty,
// a button to the food shop; and the food shop's pages. The plates fill again after each meal
// and whenever the shop closes.
class FoodUIManager final : public engine::Component {
public:
    enum Side { Left = 0, Middle = 1, Right = 2, SideCount = 3 };
    static constexpr int EmptyPlate = 100;
    static constexpr float RefillDelay = 0.55f;
    static constexpr std::array<const char*, SideCount> PlateNames{"plateLeft", "plateMiddle", "plateRight"};
    static constexpr std::array<const char*, SideCount> LabelNames{"labelLeft", "labelMiddle", "labelRight"};
    static constexpr std::array<const char*, SideCount> ShopButtonNames{
        "foodShopLeftButton", "foodShopMiddleButton", "foodShopRightButton"};

    // What one plate shows: its food object, the count, or the way to the shop.
    struct Plate {
        engine::Handle<engine::GameObject> plate;
        int foodID = EmptyPlate;
        engine::Handle<engine::Text> label;
        engine::Handle<engine::GameObject> shopButton;
    };

    void Start() override;
    void Update() override;

    void ArrowButtonLeftPressed();
    void ArrowButtonRightPressed();
    void ExitFoodUI();
    void UpdatePlatesAfterEating();
    void CheckIfFoodForPlates();
    // The tutorial's shopping step: only the first food can be taken, and only then the exit.
    void DisableFoodUIButtons();
    void EnableFoodUIButtons();
    // Where a purchase short of its currency offers the out-of-currency popup.
    void OfferOutOfCurrency(PriceType currency, int price, FoodItem& requester);

    int GetPlateFoodID(Side side) const { return plates[side].foodID; }

    engine::Handle<engine::Button> arrowButtonLeft;
    engine::Handle<engine::Button> arrowButtonRight;
    engine::Handle<engine::GameObject> foodTarget; // the basket
    engine::Handle<engine::Button> exitButton;
    std::vector<engine::Handle<engine::GameObject>> foodPages;
    int pageNumber = 0;
    std::array<Plate, SideCount> plates;

private:
    void ShowPage(int page);
    void SetArrowsAndExitInteractable(bool interactable);
    std::vector<FoodItem*> FirstPageItems() const;
    Plate* PlateOf(int foodID);
    Plate* ChoosePlate(int foodID);
    void EmptyPlateOf(int foodID);
    void PutOnPlate(Plate& plate, const Food& food, int portions);
    void ClearPlate(Plate& plate);

    engine::Handle<FoodManager> foodManager;
};

} // namespace game
