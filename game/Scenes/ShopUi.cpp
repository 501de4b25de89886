/*
 * Wires the shop's part of the home screen to its UIManager. Objects are looked up by name,
 * behaviour components are added to them, and the found parts are stored in those components or in
 * the manager. Clicks then run from a button through a small handler to the manager or to the
 * component that owns the action. A missing root skips only its own section, so the other sections
 * are still bound. The pop-ups also go into the manager's popUps list, where their position
 * matters.
 */
#include "game/Scenes/ShopUi.h"

#include <array>
#include <string>

#include "engine/effects/Burst.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenBinding.h"
#include "engine/ui/SwipePager.h"
#include "engine/ui/Text.h"
#include "game/UI/CandyShopScreen.h"
#include "game/UI/GiftButton.h"
#include "game/UI/GiftPopUp.h"
#include "game/UI/ItemSelectionPopupScript.h"
#include "game/UI/NewPombleShopUI.h"
#include "game/UI/UIManager.h"

namespace game {
namespace {

// A tab's position is the page number its click sends, so BestieShopTab opens page 2. The order
// must match that of the pager's pages.
constexpr std::array<const char*, 4> PageTabs{"CandyShopTab", "PombleShopTab", "BestieShopTab",
                                              "DanceShopTab"};

// Without the popup's root the shop's _itemSelectionPopup is left untouched.
void BindItemPopup(const engine::ScreenBinding& screen, NewPombleShopUI& shop) {
    engine::GameObject* root = screen.Find("itemSelectionPopup");
    if (root == nullptr) {
        return;
    }
    ItemSelectionPopupScript& popup = root->AddComponent<ItemSelectionPopupScript>();
    popup.ItemTitle = screen.Get<engine::Text>("ItemPopupPanel/ItemTitle");
    popup.ItemIcon = screen.Get<engine::Image>("ItemPopupPanel/ItemIcon");
    popup.CandyIcon = screen.Find("ItemPriceRow/CandyIcon");
    popup.IceCreamIcon = screen.Find("ItemPriceRow/IceCreamIcon");
    popup.Price = screen.Get<engine::Text>("ItemPriceRow/Price");
    popup.BuyButton = screen.Get<engine::Button>("BuyButton");
    popup.SwapButton = screen.Get<engine::Button>("SwapButton");
    popup.ExitButton = screen.Get<engine::Button>("ExitButton");
    shop._itemSelectionPopup = &popup;
}

// The item popup lies under the home's popups, which open over it when a purchase falls short.
void ListItemPopup(const engine::ScreenBinding& screen, UIManager& ui) {
    if (engine::GameObject* popup = screen.Find("itemSelectionPopup")) {
        // Inserted at the front, so the result does not depend on which pop-ups were listed
        // earlier: a list of A and B becomes popup, A, B. Appending would put it after them.
        ui.popUps.insert(ui.popUps.begin(), popup);
    }
}

// Everything here hangs on pombleShopScreen: without it the item popup, the tabs and the pager are
// not bound either, and the manager's fields for them are not set.
void BindCharacterShop(const engine::ScreenBinding& screen, UIManager& ui) {
    engine::GameObject* root = screen.Find("pombleShopScreen");
    if (root == nullptr) {
        return;
    }
    ui.pombleShopScreen = root;
    NewPombleShopUI& shop = root->AddComponent<NewPombleShopUI>();
    shop.uiManager = &ui;
    shop._pombleContentContainer = screen.Find("pombleContentContainer");
    shop._bestieContentContainer = screen.Find("bestieContentContainer");
    shop._danceContentContainer = screen.Find("danceContentContainer");
    BindItemPopup(screen, shop);
    ListItemPopup(screen, ui);
    ui.pombleShopUI = &shop;
    UIManager* home = &ui;
    screen.OnClick("shopExitButton", [home] { home->ClosePopUpUI(true); });
    for (std::size_t page = 0; page < PageTabs.size(); ++page) {
        // The page is captured by value because the loop variable is gone by the time a tab is
        // clicked.
        screen.OnClick(PageTabs[page], [home, page] { home->GoToShopPage(static_cast<int>(page)); });
    }
    ui.shopPager = screen.Get<engine::SwipePager>("ShopPager");
    if (engine::SwipePager* pager = ui.shopPager) {
        // Tabs and swipes meet in the manager: a tab asks it to go to a page, and the pager
        // reports here which page it has changed to.
        pager->onPageChanged.AddListener([home](int page) { home->OnShopPageChanged(page); });
    }
}

// The prize's pictures spread round a circle, slowing down, float up and fade.
engine::Burst& AddPrizeBurst(engine::GameObject& object) {
    engine::Burst& burst = object.AddComponent<engine::Burst>();
    burst.seconds = 0.9f;
    burst.angleOffset = 0.5f;
    burst.reach = 260.0f;
    burst.drift = {0.0f, 120.0f};
    burst.fade = engine::Burst::Fade::Linear;
    return burst;
}

// Needs no manager, since the page component handles its own daily prize click. The component is
// reached through its object only; no pointer to it is stored elsewhere.
void BindCandyPage(const engine::ScreenBinding& screen) {
    engine::GameObject* root = screen.Find("CandyShopScreen");
    if (root == nullptr) {
        return;
    }
    CandyShopScreen& page = root->AddComponent<CandyShopScreen>();
    page.candyRewardIcon = screen.Find("candyRewardIcon");
    page.conesRewardIcon = screen.Find("conesRewardIcon");
    page.dailyRewardCell = screen.Get<engine::Button>("dailyRewardCell");
    page.timeLeftText = screen.Get<engine::Text>("timeLeftText");
    page.amountText = screen.Get<engine::Text>("amountText");
    page.dailyRewardTitle = screen.Get<engine::Text>("dailyRewardTitle");
    // Each pair joins an object's name to the address of the page field that receives its burst.
    // When the name is not found, that field keeps the value it had.
    for (auto [name, burst] : {std::pair{"iceCreamParticle", &page.iceCreamParticle},
                               std::pair{"candyParticle", &page.candyParticle}}) {
        if (engine::GameObject* object = screen.Find(name)) {
            *burst = &AddPrizeBurst(*object);
        }
    }
    page.rewardBackground = screen.Get<engine::Image>("rewardBackground");
    page.rewardBanner = screen.Get<engine::Image>("rewardBanner");
    page.rewardBorder = screen.Get<engine::Image>("rewardBorder");
    page.loading = screen.Find("loading");
    // The same cell is both a field of the page and the button that claims the prize. The handler
    // refers to the page component, which must outlive the cell.
    screen.OnClick("dailyRewardCell", [&page] { page.OnDailyPrizeButtonPressed(); });
}

void BindShopButtons(const engine::ScreenBinding& screen, UIManager& ui) {
    UIManager* home = &ui;
    ui.pombleShopButton = screen.Find("pombleShopButton");
    ui.pombleShopIcon = screen.Get<engine::Image>("pombleShopIcon");
    ui.candyShopButton = screen.Find("candyShopButton");
    ui.giftButton = screen.Find("giftButton");
    ui.faderShopDropdown = screen.Find("faderShopDropdown");
    screen.OnClick("pombleShopButton",
                   [home] { home->SwitchAdditionalScreen(UIManager::PombleShopScreenName); });
    screen.OnClick("ShopDropdownButton", [home] { home->ShopDropdownButtonPressed(true); });
    screen.OnClick("candyShopButton",
                   [home] { home->SwitchAdditionalScreen(UIManager::CandyShopScreenName); });
    screen.OnClick("giftButton", [home] { home->ShowVideoForGiftPopUp(true); });
    // The lookup may have given null, so the gift behaviour is added only to a button that exists.
    if (ui.giftButton != nullptr) {
        ui.giftButton->AddComponent<GiftButton>();
    }
}

// Handles the two steps of a gift: the offer to watch an ad and the notice that the gift was
// given. Each is listed in popUps only if found, the offer before the notice.
void BindGiftPopUps(const engine::ScreenBinding& screen, UIManager& ui) {
    UIManager* home = &ui;
    ui.watchAdAndGetGiftPopUp = screen.Find("watchAdAndGetGiftPopUp");
    if (engine::GameObject* offer = ui.watchAdAndGetGiftPopUp) {
        GiftPopUp& gift = offer->AddComponent<GiftPopUp>();
        // Both answers go to the GiftPopUp component on the offer, while closing the later notice
        // goes to the manager.
        screen.OnClick("watchAdAndGetGiftPopUpYes", [&gift] { gift.PlayAd(); });
        screen.OnClick("watchAdAndGetGiftPopUpNo", [&gift] { gift.OnNoGift(); });
        ui.popUps.push_back(offer);
    }
    ui.onGiftGivenPopUp = screen.Find("onGiftGivenPopUp");
    screen.OnClick("onGiftGivenPopUpClose", [home] { home->ExitOnGiftGivenPopUp(); });
    if (ui.onGiftGivenPopUp != nullptr) {
        ui.popUps.push_back(ui.onGiftGivenPopUp);
    }
}

} // namespace

// The shop comes first, but its item popup would take the front of the list in any order, as the
// gift pop-ups are appended.
void BindShopUi(const engine::ScreenBinding& screen, UIManager& ui) {
    BindCharacterShop(screen, ui);
    BindCandyPage(screen);
    BindShopButtons(screen, ui);
    BindGiftPopUps(screen, ui);
}

} // namespace game
