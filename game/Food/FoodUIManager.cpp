/*
 * Matches the kitchen plates to the pantry counts and runs the shop's pages. CheckIfFoodForPlates
 * is the centre: Start, the delayed refill after a meal and ExitFoodUI all go through it, and it
 * works from the stored counts, so a plate remembers only which food it shows. A meal reaches it
 * through FoodManager's foodEaten flag, which Update polls. DisableFoodUIButtons and
 * EnableFoodUIButtons switch the shop's first page between tutorial and normal use.
 */
#include "game/Food/FoodUIManager.h"

#include <algorithm>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Food/Food.h"
#include "game/Food/FoodItem.h"
#include "game/Food/FoodManager.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/UISoundsPlayer.h"
#include "game/UI/UIManager.h"
#include "game/Utils/SetActiveIfAny.h"

namespace game {
namespace {

constexpr std::array<FoodUIManager::Side, FoodUIManager::SideCount> FillOrder{
    FoodUIManager::Middle, FoodUIManager::Left, FoodUIManager::Right};

bool HoldsObject(const engine::GameObject& plate) {
    const std::vector<engine::Transform*>& onIt = plate.GetTransform().GetChildren();
    // A destroyed object may still be listed as a child, so it is not counted; otherwise a plate
    // emptied earlier in the same pass would look taken.
    return std::any_of(onIt.begin(), onIt.end(),
                       [](const engine::Transform* child) { return !child->GetGameObject().IsDestroyed(); });
}

void DestroyChildrenNamed(engine::SceneManager& scenes, const engine::GameObject& parent,
                          const std::string& name) {
    for (engine::Transform* child : parent.GetTransform().GetChildren()) {
        // The basket may have other children, so only the objects with the given name go.
        if (child->GetGameObject().GetName() == name) {
            scenes.Destroy(child->GetGameObject());
        }
    }
}

} // namespace

void FoodUIManager::Start() {
    foodManager = &AppManager::instance->GetFoodManager();
    EnableFoodUIButtons();
    for (Plate& plate : plates) {
        // EmptyPlate is 100, so no food may have that id: PlateOf would take an empty plate for
        // its own.
        plate.foodID = EmptyPlate;
    }
    if (plates[Middle].plate != nullptr) {
        App().GetLog().Write("Hello There");
        CheckIfFoodForPlates();
    }
}

void FoodUIManager::Update() {
    if (foodManager != nullptr && foodManager->GetFoodEaten()) {
        // Cleared as the refill is scheduled, so one meal does not schedule another refill in
        // every later frame.
        foodManager->SetFoodEaten(false);
        UpdatePlatesAfterEating();
    }
}

void FoodUIManager::UpdatePlatesAfterEating() {
    // The delay of 0.55 s outlasts the 0.45 s swallow in FoodDrag, so the refill, which destroys
    // what is on the plate, does not cut the shrinking short.
    Invoke("CheckIfFoodForPlates", RefillDelay, [this] { CheckIfFoodForPlates(); });
}

// In catalogue order, each food the pantry holds keeps its plate or takes the first free one of
// middle, left and right; a food that runs out frees its plate for the shop's button.
void FoodUIManager::CheckIfFoodForPlates() {
    const engine::Store& store = App().GetStore();
    for (const Food& food : foodManager->GetAllFood()) {
        if (!store.HasKey(food.GetFoodKey())) {
            continue;
        }
        const int portions = foodManager->GetPortions(food);
        if (portions <= 0) {
            EmptyPlateOf(food.id);
        } else if (Plate* plate = ChoosePlate(food.id)) {
            PutOnPlate(*plate, food, portions);
        }
    }
}

FoodUIManager::Plate* FoodUIManager::PlateOf(int foodID) {
    const auto found = std::find_if(plates.begin(), plates.end(),
                                    [foodID](const Plate& plate) { return plate.foodID == foodID; });
    return found != plates.end() ? &*found : nullptr;
}

FoodUIManager::Plate* FoodUIManager::ChoosePlate(int foodID) {
    if (Plate* own = PlateOf(foodID)) {
        return own;
    }
    for (const Side side : FillOrder) {
        // Free is judged by the objects on the plate, not by foodID. With all three plates empty,
        // the first three stocked foods go to middle, left and right; a fourth gets nullptr and is
        // not shown.
        const engine::GameObject* plate = plates[side].plate;
        if (plate != nullptr && !HoldsObject(*plate)) {
            return &plates[side];
        }
    }
    return nullptr;
}

// The food that was on the plate goes too, so an emptied plate never shows one.
void FoodUIManager::EmptyPlateOf(int foodID) {
    Plate* plate = PlateOf(foodID);
    if (plate == nullptr) {
        return;
    }
    ClearPlate(*plate);
    plate->foodID = EmptyPlate;
    if (plate->label != nullptr) {
        plate->label->SetText("0");
        plate->label->GetGameObject().SetActive(false);
    }
    SetActiveIfAny(plate->shopButton, true);
}

void FoodUIManager::PutOnPlate(Plate& plate, const Food& food, int portions) {
    // This also runs for a food that keeps its plate: the old object goes and a fresh one takes
    // its place, so an eaten food is replaced while portions remain.
    ClearPlate(plate);
    engine::Transform& at = plate.plate->GetTransform();
    if (engine::GameObject* onPlate = App().GetSceneManager().Instantiate(food.templateName, &at)) {
        onPlate->GetTransform().SetPosition(at.GetPosition());
    }
    plate.foodID = food.id;
    if (plate.label != nullptr) {
        plate.label->SetText(std::to_string(portions));
        plate.label->GetGameObject().SetActive(true);
    }
    SetActiveIfAny(plate.shopButton, false);
}

void FoodUIManager::ClearPlate(Plate& plate) {
    if (plate.plate == nullptr) {
        return;
    }
    engine::SceneManager& scenes = App().GetSceneManager();
    for (engine::Transform* onPlate : plate.plate->GetTransform().GetChildren()) {
        scenes.Destroy(onPlate->GetGameObject());
    }
}

void FoodUIManager::ArrowButtonLeftPressed() {
    if (pageNumber > 0) {
        ShowPage(pageNumber - 1);
    }
}

void FoodUIManager::ArrowButtonRightPressed() {
    // With 3 pages the right arrow stops at page 2, as 2 + 1 < 3 fails. With no pages and
    // pageNumber at 0 neither arrow reaches ShowPage, which needs valid indexes.
    if (pageNumber + 1 < static_cast<int>(foodPages.size())) {
        ShowPage(pageNumber + 1);
    }
}

void FoodUIManager::ShowPage(int page) {
    SetActiveIfAny(foodPages[static_cast<std::size_t>(pageNumber)], false);
    pageNumber = page;
    SetActiveIfAny(foodPages[static_cast<std::size_t>(pageNumber)], true);
}

void FoodUIManager::ExitFoodUI() {
    if (foodTarget != nullptr) {
        DestroyChildrenNamed(App().GetSceneManager(), *foodTarget, FoodItem::BasketCloneName);
    }
    // A purchase changes only the store and the basket, so this call is what brings new portions
    // to the plates.
    CheckIfFoodForPlates();
    AppManager::instance->GetUISoundsPlayer().PopUpClosed();
}

void FoodUIManager::DisableFoodUIButtons() {
    SetArrowsAndExitInteractable(false);
    const std::vector<FoodItem*> items = FirstPageItems();
    // Starts at 1, so the first food stays visible and keeps its state for the tutorial.
    for (std::size_t i = 1; i < items.size(); ++i) {
        items[i]->SetInteractable(false);
        items[i]->GetGameObject().SetActive(false);
    }
}

// What the tutorial hid comes back too, so the shop after it is whole.
void FoodUIManager::EnableFoodUIButtons() {
    SetArrowsAndExitInteractable(true);
    for (FoodItem* item : FirstPageItems()) {
        item->GetGameObject().SetActive(true);
        item->SetInteractable(true);
    }
}

void FoodUIManager::SetArrowsAndExitInteractable(bool interactable) {
    for (engine::Button* button : {arrowButtonLeft.Get(), arrowButtonRight.Get(), exitButton.Get()}) {
        if (button != nullptr) {
            button->SetInteractable(interactable);
        }
    }
}

std::vector<FoodItem*> FoodUIManager::FirstPageItems() const {
    if (foodPages.empty() || foodPages.front() == nullptr) {
        return {};
    }
    // The list has to include items that DisableFoodUIButtons switched off, or EnableFoodUIButtons
    // could not bring them back.
    return foodPages.front()->GetComponentsInChildren<FoodItem>(true);
}

// Short of candy, the player is sent to get some; short of cones, offered to pay the rest in candy.
void FoodUIManager::OfferOutOfCurrency(PriceType currency, int price, FoodItem& requester) {
    UIManager* home = AppManager::instance->GetUIManager();
    if (home == nullptr) {
        return;
    }
    if (currency == PriceType::Candy) {
        home->ShowOutOfCandyPopUp(true);
    } else {
        // The item goes along as requester so that its purchase can be finished through
        // CompletePurchasePaidWithCandy, which adds the portion without charging cones.
        home->ShowOutOfConesPopUp(true, price, &requester);
    }
}

} // namespace game
