/*
 * Declares the prize page, whose methods draw the prize manager's state into the widgets held by
 * its handles.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Burst;
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace game {

// The candy page of the shop: today's free prize, collected once, then a countdown to the next.
class CandyShopScreen final : public engine::Component {
public:
    void Start() override;
    void OnEnable() override;
    void Update() override;

    void OnDailyPrizeButtonPressed();
    // Redraws the title, timer, colours, button and amount together; it can be called at any time
    // once the hub exists.
    void RefreshPrizeUI();

    // This icon and the cones icon are alternatives: ShowAmount turns one on and the other off.
    engine::Handle<engine::GameObject> candyRewardIcon;
    engine::Handle<engine::GameObject> conesRewardIcon;
    engine::Handle<engine::Button> dailyRewardCell;
    engine::Handle<engine::Text> timeLeftText;
    engine::Handle<engine::Text> amountText;
    engine::Handle<engine::Text> dailyRewardTitle;
    engine::Handle<engine::Burst> iceCreamParticle;
    engine::Handle<engine::Burst> candyParticle;
    engine::Handle<engine::Image> rewardBackground;
    engine::Handle<engine::Image> rewardBanner;
    engine::Handle<engine::Image> rewardBorder;
    // Hidden as the page starts.
    engine::Handle<engine::GameObject> loading;

private:
    // Const because it changes the images behind the handles and not the handles themselves.
    void Paint(bool collected) const;
    void ShowAmount() const;
};

} // namespace game
