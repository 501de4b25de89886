#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/Food/Food.h"
#include "game/UI/OutOfConesRequester.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace game {

class FoodManager;
class FoodUIManager;

// One button of the food shop: shows its food with the price, and buys a portion when clicked,
// flying the food's picture into the shop's basket.
class FoodItem final : public OutOfConesRequester {
public:
    static constexpr const char* NamePrefix = "FoodItem";
    static constexpr const char* BasketCloneName = "Basket Food Clone";
    static constexpr float BasketRisePerFood = 0.001f;
    static constexpr float MaxBasketRise = 0.065f;
    static constexpr float UnplayableAlpha = 0.5f;

    void Start() override;

    void FoodItemClicked();
    // A purchase paid another way (candy for missing cones): the portion without a charge.
    void PurchaseFood();
    void CompletePurchasePaidWithCandy() override { PurchaseFood(); }
    void OnAdWatched();
    void MoveFoodToBasket();
    // Off for the tutorial, or back on; an advertisement food stays off while no advertisement
    // can be shown.
    void SetInteractable(bool interactable);
    bool IsPlayable() const { return playable; }
    const Food* GetFood() const { return _currentFood ? &*_currentFood : nullptr; }

    int foodItemID = 0;
    engine::Handle<FoodUIManager> foodUIManager;
    engine::Handle<engine::GameObject> foodTarget; // the basket
    engine::Handle<engine::Text> priceText;
    engine::Handle<engine::Image> buttonIcon; // the currency
    engine::Handle<engine::Image> foodPicture;
    engine::Handle<engine::Text> foodName;
    engine::Handle<engine::Button> button;
    // The currency icons: 0 cone, 1 candy, 2 advertisement.
    std::array<std::string, 3> foodTypeSprites{"home/ui/icon_cone", "home/ui/icon_candy",
                                               "home/food/price_ad"};

private:
    void ShowFood();
    void ShowPrice();
    void ShowCurrencyIcon(std::size_t sprite);
    void MakePlayable(bool isPlayable);
    bool PayWith(const char* currencyKey, const char* shortLine);
    void UpdateFoodKeys();
    long FoodsInBasket() const;
    bool IsTutorialCompleted() const;
    // An advertisement food is playable once an advertisement is loaded.
    void WaitForAdvertisement();
    void ShowFoodAdvertisement();

    engine::Handle<FoodManager> foodManager;
    std::optional<Food> _currentFood;
    bool playable = true;
};

} // namespace game
