/*
 * Runs the offer of a gift for a watched advertisement. Accepting attaches two handlers to the
 * advertising manager and asks for the ad; either outcome first detaches both and then hides the
 * popup. A watched ad also goes on to the UI manager, the stored gift counter and analytics, while
 * declining just plays a sound and hides.
 */
#include "game/UI/GiftPopUp.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/Misc/AnalyticsManager.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/UISoundsPlayer.h"
#include "game/Monetization/AdManager.h"
#include "game/UI/UIManager.h"
#include "game/Utils/Constants.h"

namespace game {
namespace {

AppManager& Hub() {
    return *AppManager::instance;
}

} // namespace

void GiftPopUp::Start() {
    engine::GameObject* home = App().GetSceneManager().FindWithTag(UIManager::Tag);
    uiManager = home != nullptr ? home->GetComponent<UIManager>() : nullptr;
}

void GiftPopUp::PlayAd() {
    AdManager& ads = Hub().GetAdManager();
    // Both handlers are in place before the ad is requested, so an outcome reported during the
    // call itself is still heard.
    ads.AddOnAdWatched(*this, [this](AdManager&, const RewardEventArgs&) { OnAdWatched(); });
    ads.AddOnAdNotWatched(*this, [this](AdManager&) { OnAdNotWatched(); });
    ads.ShowRewardedAd();
}

void GiftPopUp::OnNoGift() {
    Hub().GetUISoundsPlayer().PopUpClosed();
    Hide();
}

void GiftPopUp::Unsubscribe() {
    AdManager& ads = Hub().GetAdManager();
    ads.RemoveOnAdWatched(*this);
    ads.RemoveOnAdNotWatched(*this);
}

void GiftPopUp::Hide() {
    GetGameObject().SetActive(false);
}

void GiftPopUp::OnAdWatched() {
    // Detached first, so that accepting a later offer does not leave two sets of handlers.
    Unsubscribe();
    App().GetLog().Write("[GiftPopUp] OnAdWatched: ");
    Hide();
    if (uiManager != nullptr) {
        uiManager->OnGiftGiven();
    }
    engine::Store& store = App().GetStore();
    store.SetInt(Constants::AD_GIFTCOUNTER, store.GetInt(Constants::AD_GIFTCOUNTER) + 1);
    Hub().GetAnalyticsManager().ReportAdPlayed(AdType);
}

void GiftPopUp::OnAdNotWatched() {
    Unsubscribe();
    App().GetLog().Write("[GiftPopUp] OnAdNotWatched: ");
    Hide();
}

} // namespace game
