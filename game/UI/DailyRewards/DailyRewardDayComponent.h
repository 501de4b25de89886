#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/UI/DailyRewards/DailyRewardManager.h"

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

namespace game {

// One day of the reward calendar: its title, its candy and cones, and the button that claims it,
// with a marker for a day still locked and one for a day already claimed.
class DailyRewardDayComponent final : public engine::Component {
public:
    engine::Handle<engine::Text> _dayTitle;
    engine::Handle<engine::Button> _button;
    engine::Handle<engine::GameObject> _coneContainer;
    engine::Handle<engine::GameObject> _candyContainer;
    engine::Handle<engine::Text> _coneText;
    engine::Handle<engine::Text> _candyText;
    engine::Handle<engine::GameObject> _locked;
    engine::Handle<engine::GameObject> _claimed;
    std::function<void(int)> OnClaimAction;

    // `currentStreak` is today's day index.
    void SetReward(const DailyRewardManager::DailyReward& reward, int currentStreak, int index,
                   bool isClaimable);
    void OnClaimClicked();
    int GetDayIndex() const { return _dayIndex; }

private:
    int _dayIndex = 0;
};

} // namespace game
