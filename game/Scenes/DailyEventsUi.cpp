#include "game/Scenes/DailyEventsUi.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/ScreenBinding.h"
#include "engine/ui/Text.h"
#include "game/UI/DailyRewards/DailyRewardDayComponent.h"
#include "game/UI/DailyRewards/DailyRewardUIManager.h"
#include "game/UI/UIManager.h"

namespace game {
namespace {

// A day object is "DailyRewardDay" + its index; its pieces are named after it.
DailyRewardDayComponent* BindRewardDay(const engine::ScreenBinding& screen, engine::GameObject& day) {
    const std::string name = day.GetName();
    DailyRewardDayComponent& component = day.AddComponent<DailyRewardDayComponent>();
    component._dayTitle = screen.Get<engine::Text>(name + "Title");
    component._button = day.GetComponent<engine::Button>();
    component._candyContainer = screen.Find(name + "Candy");
    component._candyText = screen.Get<engine::Text>(name + "CandyText");
    component._coneContainer = screen.Find(name + "Cones");
    component._coneText = screen.Get<engine::Text>(name + "ConesText");
    component._locked = screen.Find(name + "Locked");
    component._claimed = screen.Find(name + "Claimed");
    DailyRewardDayComponent* bound = &component;
    screen.OnClick(name, [bound] { bound->OnClaimClicked(); });
    return bound;
}

void BindRewardCalendar(const engine::ScreenBinding& screen, UIManager& ui) {
    UIManager* home = &ui;
    ui.dailyRewardButton = screen.Find("dailyRewardButton");
    screen.OnClick("dailyRewardButton", [home] { home->ShowDailyRewardPopUp(); });
    engine::GameObject* popUp = screen.Find("dailyRewardPopUp");
    if (popUp == nullptr) {
        return;
    }
    // Bound while hidden, so that the first showing sets the days up. The days are the
    // children of the calendar's grid, in day order.
    DailyRewardUIManager& calendar = popUp->AddComponent<DailyRewardUIManager>();
    if (engine::GameObject* days = screen.Find("dailyRewardDays")) {
        for (engine::Transform* day : days->GetTransform().GetChildren()) {
            calendar._dayComponents.push_back(BindRewardDay(screen, day->GetGameObject()));
        }
    }
    DailyRewardUIManager* bound = &calendar;
    screen.OnClick("dailyRewardPopUpClose", [bound] { bound->OnCloseClicked(); });
    ui.dailyRewardPopUp = popUp;
    ui.popUps.push_back(popUp);
}

} // namespace

void BindDailyEvents(const engine::ScreenBinding& screen, UIManager& ui) {
    BindRewardCalendar(screen, ui);
}

} // namespace game
