/*
 * Shows the daily prize and pays it out. RefreshPrizeUI redraws the whole cell from the prize
 * manager's state, on start, on enable, on request and after a claim, while Update keeps the
 * countdown moving. A claim marks the day, adds to the stored balances, plays a burst, reports it
 * and redraws.
 */
#include "game/UI/CandyShopScreen.h"

#include <utility>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/effects/Burst.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Misc/AnalyticsManager.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/CandyShopManager.h"
#include "game/UI/PombleShopItemTile.h"
#include "game/Utils/Constants.h"
#include "game/Utils/SetActiveIfAny.h"

namespace game {
namespace {

AppManager& Hub() {
    return *AppManager::instance;
}

CandyShopManager& Prize() {
    return Hub().GetCandyShopManager();
}

void SetText(engine::Text* label, const std::string& text) {
    if (label != nullptr) {
        label->SetText(text);
    }
}

// The amount is added to a balance already in the store; a missing key is left missing.
void AddTo(engine::Store& store, const char* key, int amount) {
    if (store.HasKey(key)) {
        store.SetInt(key, store.GetInt(key) + amount);
    }
}

} // namespace

void CandyShopScreen::Start() {
    SetActiveIfAny(loading, false);
    RefreshPrizeUI();
}

void CandyShopScreen::OnEnable() {
    // Enabling can come before the hub exists; Start then does the first refresh.
    if (AppManager::instance != nullptr) {
        RefreshPrizeUI();
    }
}

void CandyShopScreen::Update() {
    CandyShopManager& prize = Prize();
    // Until the prize is collected the label keeps the claim text from RefreshPrizeUI, so the
    // countdown is written only afterwards.
    if (prize.HasCollectedDailyPrizeToday()) {
        SetText(timeLeftText, prize.GetTimeRemaining());
    }
    if (prize.refreshPrizeUI) {
        RefreshPrizeUI();
        // The request is cleared once served, so one request does not redraw the cell on every
        // frame.
        prize.refreshPrizeUI = false;
    }
}

// The cell takes the colours of the shop's tiles: green like a buyable item while the prize
// waits, red like a locked one once it is collected.
void CandyShopScreen::Paint(bool collected) const {
    using State = PombleShopItemTile::State;
    const PombleShopItemTile::Look look =
        PombleShopItemTile::LookOf(collected ? State::Locked : State::NotOwned);
    for (const auto& [image, tint] :
         {std::pair{rewardBackground.Get(), look.background}, std::pair{rewardBorder.Get(), look.border},
          std::pair{rewardBanner.Get(), look.banners}}) {
        if (image != nullptr) {
            image->color = tint;
        }
    }
}

void CandyShopScreen::ShowAmount() const {
    const CandyShopManager& prize = Prize();
    // Candy takes precedence: a candy reward of 5 shows candy, while 0 switches to the cones
    // amount and icon.
    const bool cones = prize.GetCandyReward() <= 0;
    SetActiveIfAny(conesRewardIcon, cones);
    SetActiveIfAny(candyRewardIcon, !cones);
    SetText(amountText, cones ? std::to_string(prize.GetConesReward()) + " " + Hub().Localise("cones")
                              : std::to_string(prize.GetCandyReward()) + " " + Hub().Localise("candy"));
}

void CandyShopScreen::RefreshPrizeUI() {
    const CandyShopManager& prize = Prize();
    const bool collected = prize.HasCollectedDailyPrizeToday();
    SetText(dailyRewardTitle, Hub().Localise(collected ? "daily-reward" : "free"));
    SetText(timeLeftText, collected ? prize.GetTimeRemaining() : Hub().Localise("claim-now"));
    Paint(collected);
    if (dailyRewardCell != nullptr) {
        // The cell takes presses only while the prize waits; OnDailyPrizeButtonPressed checks the
        // same state again.
        dailyRewardCell->SetInteractable(!collected);
    }
    ShowAmount();
    App().GetLog().Write("RefreshPrizeUI");
}

void CandyShopScreen::OnDailyPrizeButtonPressed() {
    CandyShopManager& prize = Prize();
    if (prize.HasCollectedDailyPrizeToday()) {
        return;
    }
    // The day is marked before anything is paid, so another press returns at the check above.
    prize.SetCollectedDailyPrizeToday();
    engine::Store& store = App().GetStore();
    AddTo(store, Constants::CANDY, prize.GetCandyReward());
    AddTo(store, Constants::ICECREAM, prize.GetConesReward());
    // The same test as in ShowAmount picks the burst, so the effect matches the icon on show.
    engine::Burst* burst = prize.GetCandyReward() > 0 ? candyParticle.Get() : iceCreamParticle.Get();
    if (burst != nullptr) {
        burst->Play();
    }
    Hub().GetAnalyticsManager().ReportDailyRewardCompleted();
    // The flush comes after both balances are changed, so one write covers them.
    store.Flush();
    RefreshPrizeUI();
}

} // namespace game
