#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class DailyRewardDayComponent;

// The reward calendar's popup: sets up one day component per calendar day each time it is shown
// and hands a pressed day to the calendar.
class DailyRewardUIManager final : public engine::Component {
public:
    std::vector<engine::Handle<DailyRewardDayComponent>> _dayComponents;

    void OnEnable() override;
    void ShowDailyReward();
    void OnCloseClicked();

private:
    void OnDayClaimed(int dayIndex);
};

} // namespace game
