/*
 * Binds the daily reward calendar and the daily challenge to a home screen that is already built.
 * Each binder finds its root object by name, adds the matching component to it, fills the
 * component's fields with named pieces and routes button clicks to it. The roots are also stored
 * in the UIManager's list of popups. A binder whose root is not found stops there and leaves the
 * others to run.
 */
#include "game/Scenes/DailyEventsUi.h"

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenBinding.h"
#include "engine/ui/Text.h"
#include "game/Minigame/MiniGameManager.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/DailyChallengeManager.h"
#include "game/Misc/UISoundsPlayer.h"
#include "game/UI/DailyChallengeBottom.h"
#include "game/UI/DailyChallengePopUp.h"
#include "game/UI/DailyRewards/DailyRewardDayComponent.h"
#include "game/UI/DailyRewards/DailyRewardUIManager.h"
#include "game/UI/UIManager.h"

namespace game {
namespace {

// A day object is "DailyRewardDay" + its index; its pieces are named after it.
DailyRewardDayComponent* BindRewardDay(const engine::ScreenBinding& screen, engine::GameObject& day) {
    // The object's own name is the prefix for its pieces: "DailyRewardDay3" looks up
    // "DailyRewardDay3Title", "DailyRewardDay3CandyText" and so on. Renaming a day in the screen
    // means renaming its pieces too.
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
    // The handler copies the pointer, not the local reference, so it stays usable after this
    // function returns, as long as the component lives.
    screen.OnClick(name, [bound] { bound->OnClaimClicked(); });
    return bound;
}

void BindRewardCalendar(const engine::ScreenBinding& screen, UIManager& ui) {
    UIManager* home = &ui;
    // The home button is bound before the popup is looked up, so it is wired even when the popup
    // is not found.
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
        // The position in the grid decides the index in _dayComponents, so reordering the children
        // reorders the days.
        for (engine::Transform* day : days->GetTransform().GetChildren()) {
            calendar._dayComponents.push_back(BindRewardDay(screen, day->GetGameObject()));
        }
    }
    DailyRewardUIManager* bound = &calendar;
    screen.OnClick("dailyRewardPopUpClose", [bound] { bound->OnCloseClicked(); });
    ui.dailyRewardPopUp = popUp;
    ui.popUps.push_back(popUp);
}

// The popup's fields and both of its buttons are bound only once its root is found, so a null root
// does not enter the popup list.
void BindChallengePopUp(const engine::ScreenBinding& screen, UIManager& ui) {
    engine::GameObject* root = screen.Find("dailyChallengePopUp");
    if (root == nullptr) {
        return;
    }
    DailyChallengePopUp& popUp = root->AddComponent<DailyChallengePopUp>();
    popUp.exitButton = screen.Find("dailyChallengePopUpExit");
    popUp.collectButton = screen.Find("dailyChallengePopUpCollect");
    popUp.descriptionText = screen.Get<engine::Text>("dailyChallengePopUpDescription");
    popUp.countdownText = screen.Get<engine::Text>("dailyChallengePopUpCountdown");
    popUp.candyRewardText = screen.Get<engine::Text>("dailyChallengePopUpCandyText");
    popUp.coneRewardText = screen.Get<engine::Text>("dailyChallengePopUpConesText");
    DailyChallengePopUp* bound = &popUp;
    screen.OnClick("dailyChallengePopUpCollect", [bound] { bound->CollectButtonPressed(); });
    screen.OnClick("dailyChallengePopUpExit", [bound] { bound->ExitButtonPressed(); });
    ui.dailyChallengePopUp = root;
    ui.popUps.push_back(root);
}

// The challenge games' icons, by challenge id (which is the minigame id).
std::vector<std::string> ChallengeIcons() {
    // The catalogue is read while binding, so AppManager::instance must be set before
    // BindDailyEvents is called.
    const MiniGameManager& catalogue = AppManager::instance->GetMiniGameManager();
    std::vector<std::string> icons;
    for (int id = 0; id < static_cast<int>(DailyChallengeManager::challenges.size()); ++id) {
        const MiniGameManager::MiniGameDescription* game = catalogue.GetMiniGameById(id);
        // An id without a game gets an empty string and is not skipped, so the index stays equal
        // to the id: if id 1 is unknown, icons[2] still belongs to id 2.
        icons.push_back(game != nullptr ? game->Icon : std::string());
    }
    return icons;
}

void BindStreakLadder(const engine::ScreenBinding& screen, DailyChallengeBottom& panel) {
    // The range includes both ends, so there is one step more than MaxStreak: a maximum of 5 would
    // give six, from 0 to 5. The four lists grow together, which lets one level index them all.
    for (int level = 0; level <= DailyChallengeManager::MaxStreak; ++level) {
        const std::string step = "dailyChallengeStreak" + std::to_string(level);
        panel.streakBars.push_back(screen.Find(step + "Bar"));
        panel.streakTabs.push_back(screen.Find(step + "Tab"));
        panel.candyRewardLabels.push_back(screen.Get<engine::Text>(step + "CandyText"));
        panel.coneRewardLabels.push_back(screen.Get<engine::Text>(step + "ConesText"));
    }
}

void BindChallengePanel(const engine::ScreenBinding& screen, UIManager& ui) {
    engine::GameObject* root = screen.Find("dailyChallengeBottom");
    if (root == nullptr) {
        return;
    }
    DailyChallengeBottom& panel = root->AddComponent<DailyChallengeBottom>();
    panel.uiManager = &ui;
    panel.minigameIcons = ChallengeIcons();
    panel.descriptionText = screen.Get<engine::Text>("dailyChallengeDescription");
    panel.countdownText = screen.Get<engine::Text>("dailyChallengeCountdown");
    panel.icon = screen.Get<engine::Image>("dailyChallengeIcon");
    panel.tick = screen.Find("dailyChallengeTick");
    BindStreakLadder(screen, panel);
    DailyChallengeBottom* bound = &panel;
    screen.OnClick("dailyChallengePlayButton", [bound] { bound->PlayButtonPressed(); });
    // Closing plays the sound and hides the root directly, without going through the panel's
    // component. AppManager::instance is read at the click, not when the handler is made.
    screen.OnClick("dailyChallengeBottomClose", [root] {
        AppManager::instance->GetUISoundsPlayer().PopUpClosed();
        root->SetActive(false);
    });
    ui.dailyChallengeButton = screen.Find("dailyChallengeButton");
    // Unlike the reward button, which asks the UIManager to show its popup, this one activates the
    // panel itself.
    screen.OnClick("dailyChallengeButton", [root] {
        AppManager::instance->GetUISoundsPlayer().PopUpOpened();
        root->SetActive(true);
    });
    ui.popUps.push_back(root);
}

} // namespace

// The order of the calls sets the order in which popups join the UIManager's list: calendar,
// challenge panel, challenge popup.
void BindDailyEvents(const engine::ScreenBinding& screen, UIManager& ui) {
    BindRewardCalendar(screen, ui);
    BindChallengePanel(screen, ui);
    BindChallengePopUp(screen, ui);
}

} // namespace game
