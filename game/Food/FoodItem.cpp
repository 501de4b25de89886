/*
 * Runs one shop button from display to delivery. Start copies the food from the catalogue and
 * shows it; a click then takes one of three paths: a tutorial gift, a charge through PayWith, or
 * an advertisement whose reward arrives later in OnAdWatched. Each path that succeeds goes through
 * UpdateFoodKeys, which adds the portion to the store, and MoveFoodToBasket, which only animates a
 * picture. Whether the button can be clicked depends both on playable, which follows the loading
 * of an advertisement, and on what the shop asks for through SetInteractable.
 */
#include "game/Food/FoodItem.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/Food/FoodManager.h"
#include "game/Food/FoodUIManager.h"
#include "game/Misc/AnalyticsManager.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/PlayerDataManager.h"
#include "game/Misc/UISoundsPlayer.h"
#include "game/Monetization/AdManager.h"
#include "game/UI/UIManager.h"
#include "game/Utils/Constants.h"
#include "game/Utils/QuadraticLerpTo.h"

namespace game {
namespace {

constexpr const char* AdReportType = "Food item";

void SetAlpha(engine::Graphic* graphic, float alpha) {
    if (graphic != nullptr) {
        graphic->color.a = alpha;
    }
}

} // namespace

void FoodItem::Start() {
    foodManager = &AppManager::instance->GetFoodManager();
    // FoodManager must have read its catalogue by now. With an unknown id _currentFood stays
    // empty, and clicks then do nothing.
    if (const Food* food = foodManager->GetFood(foodItemID)) {
        _currentFood = *food;
    } else {
        App().GetLog().Write("[FoodItem] " + GetGameObject().GetName() + " sells no food of the catalogue");
        return;
    }
    ShowFood();
    ShowPrice();
}

void FoodItem::ShowFood() {
    if (foodPicture != nullptr) {
        foodPicture->sprite = _currentFood->sprite;
    }
    if (foodName != nullptr) {
        foodName->SetText(AppManager::instance->Localise(_currentFood->name));
    }
}

void FoodItem::ShowPrice() {
    if (priceText != nullptr) {
        priceText->SetText(std::to_string(_currentFood->price));
    }
    // The sprite index is not the enum value: Candy is 0 but uses sprite 1, and IceCreamCone is 1
    // but uses sprite 0, so a cast would swap the two icons.
    switch (_currentFood->priceType) {
    case PriceType::Ad:
        ShowCurrencyIcon(2);
        if (priceText != nullptr) {
            priceText->GetGameObject().SetActive(false);
        }
        // Off first; WaitForAdvertisement turns it back on at once if an advertisement is already
        // loaded, otherwise when one arrives.
        MakePlayable(false);
        WaitForAdvertisement();
        break;
    case PriceType::IceCreamCone:
        ShowCurrencyIcon(0);
        break;
    case PriceType::Candy:
        ShowCurrencyIcon(1);
        break;
    }
}

void FoodItem::ShowCurrencyIcon(std::size_t sprite) {
    if (buttonIcon != nullptr) {
        buttonIcon->sprite = foodTypeSprites[sprite];
    }
}

void FoodItem::MakePlayable(bool isPlayable) {
    playable = isPlayable;
    const float alpha = isPlayable ? 1.0f : UnplayableAlpha;
    SetAlpha(buttonIcon, alpha);
    SetAlpha(GetGameObject().GetComponent<engine::Image>(), alpha);
    if (button != nullptr) {
        button->SetInteractable(isPlayable);
    }
}

void FoodItem::SetInteractable(bool interactable) {
    if (button != nullptr) {
        // playable is kept apart from this request, so EnableFoodUIButtons asking for true cannot
        // switch on an advertisement food that still waits for its advertisement.
        button->SetInteractable(interactable && playable);
    }
}

// During the tutorial the food is a gift, and the shop may be left only once it is in the basket.
void FoodItem::FoodItemClicked() {
    if (!_currentFood) {
        return;
    }
    if (!IsTutorialCompleted()) {
        UpdateFoodKeys();
        MoveFoodToBasket();
        // The button goes off so that a second tutorial click cannot add another free portion.
        SetInteractable(false);
        if (foodUIManager != nullptr && foodUIManager->exitButton != nullptr) {
            foodUIManager->exitButton->SetInteractable(true);
        }
        if (UIManager* home = AppManager::instance->GetUIManager()) {
            home->AdvanceTutorial();
        }
        return;
    }
    switch (_currentFood->priceType) {
    case PriceType::Ad:
        // Nothing is bought yet; the handler set in ShowFoodAdvertisement adds the portion once
        // the reward comes.
        ShowFoodAdvertisement();
        return;
    case PriceType::IceCreamCone:
        if (!PayWith(Constants::ICECREAM, "get some ice cream ya bum")) {
            return;
        }
        break;
    case PriceType::Candy:
        if (!PayWith(Constants::CANDY, "get some candy ya bum")) {
            return;
        }
        break;
    }
    PurchaseFood();
}

// A currency key that does not exist buys nothing; too little of it offers another way.
bool FoodItem::PayWith(const char* currencyKey, const char* shortLine) {
    engine::Store& store = App().GetStore();
    if (!store.HasKey(currencyKey)) {
        return false;
    }
    const int balance = store.GetInt(currencyKey);
    // A balance equal to the price is enough: with a price of 5, a balance of 5 pays and leaves 0,
    // while 4 leads to the offer.
    if (balance < _currentFood->price) {
        App().GetLog().Write(shortLine);
        if (foodUIManager != nullptr) {
            foodUIManager->OfferOutOfCurrency(_currentFood->priceType, _currentFood->price, *this);
        }
        return false;
    }
    AppManager::instance->GetUISoundsPlayer().BuyFoodCoin();
    store.SetInt(currencyKey, balance - _currentFood->price);
    // True means the currency is already taken, so the caller has to hand over the portion.
    return true;
}

void FoodItem::PurchaseFood() {
    UpdateFoodKeys();
    MoveFoodToBasket();
}

void FoodItem::OnAdWatched() {
    App().GetLog().Write("[FoodItem] food ad completed: " + std::to_string(foodItemID));
    UpdateFoodKeys();
    MoveFoodToBasket();
    AppManager::instance->GetAnalyticsManager().ReportAdPlayed(AdReportType);
}

void FoodItem::UpdateFoodKeys() {
    if (!_currentFood) {
        return;
    }
    engine::Store& store = App().GetStore();
    const std::string key = _currentFood->GetFoodKey();
    if (store.HasKey(key)) {
        // GetPortions turns a negative count into 0 first, so a stored -3 becomes 1 and not -2.
        store.SetInt(key, foodManager->GetPortions(*_currentFood) + 1);
    }
}

// The picture starts over the button's and lands in the middle of the basket, under what the
// basket draws in front of its contents; each food in it lands a little higher.
void FoodItem::MoveFoodToBasket() {
    // The callers here add the portion to the store first, so returning early loses only the
    // animation.
    if (foodTarget == nullptr || foodPicture == nullptr) {
        return;
    }
    engine::RectTransform* basket = foodTarget->GetComponent<engine::RectTransform>();
    const engine::RectTransform* from = foodPicture->GetRectTransform();
    if (basket == nullptr || from == nullptr) {
        return;
    }
    const glm::vec2 start = basket->ScreenToLocalPoint(from->GetScreenRect().Center());
    // Counted before the new clone is added: the first food rises by 0, the second by 0.001, and
    // from 65 foods in the basket on the cap holds the rise at 0.065.
    const float rise = std::min(static_cast<float>(FoodsInBasket()) * BasketRisePerFood, MaxBasketRise);
    const glm::vec2 landing = basket->GetLocalRect().Center() + glm::vec2(0.0f, rise);

    // The name ties three places together: FoodsInBasket counts the clones by it, and
    // FoodUIManager::ExitFoodUI clears them from the basket by it.
    engine::RectTransform& clone =
        engine::UiFactory::CreateUiObject(App().GetSceneManager(), BasketCloneName, &basket->GetTransform());
    clone.GetTransform().SetAsFirstSibling();
    clone.SetSize(from->GetSize());
    clone.GetTransform().SetLocalPosition({start, 0.0f});
    auto& picture = clone.GetGameObject().AddComponent<engine::Image>();
    picture.sprite = foodPicture->sprite;
    picture.preserveAspect = true;
    // Otherwise the flying picture could catch clicks meant for what lies beneath it.
    picture.raycastTarget = false;
    clone.GetGameObject().AddComponent<QuadraticLerpTo>().Init(
        basket->GetTransform().TransformPoint({landing, 0.0f}));
}

long FoodItem::FoodsInBasket() const {
    const std::vector<engine::Transform*>& inBasket = foodTarget->GetTransform().GetChildren();
    return std::count_if(inBasket.begin(), inBasket.end(), [](const engine::Transform* child) {
        return child->GetGameObject().GetName() == BasketCloneName;
    });
}

bool FoodItem::IsTutorialCompleted() const {
    return AppManager::instance->GetPlayerDataManager().GetIsTutorialCompleted();
}

void FoodItem::WaitForAdvertisement() {
    AdManager& ads = AppManager::instance->GetAdManager();
    if (ads.IsAdLoaded()) {
        MakePlayable(true);
        return;
    }
    // Registered before LoadRewardedAd, so a load that finishes at once is not missed. The handler
    // then removes itself, as one load is enough to switch the button on.
    ads.AddOnAdLoaded(*this, [this](AdManager& loaded) {
        MakePlayable(true);
        loaded.RemoveOnAdLoaded(*this);
    });
    ads.LoadRewardedAd(false);
}

void FoodItem::ShowFoodAdvertisement() {
    AdManager& ads = AppManager::instance->GetAdManager();
    if (!ads.IsAdLoaded()) {
        return;
    }
    ads.AddOnAdWatched(*this, [this](AdManager& watched, const RewardEventArgs&) {
        watched.RemoveOnAdWatched(*this);
        OnAdWatched();
    });
    ads.ShowRewardedAd();
}

} // namespace game
