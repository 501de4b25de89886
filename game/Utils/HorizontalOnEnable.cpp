/*
 * Switches the layout group off and, 0.01 seconds later, on again, checking the group anew when
 * the delayed call runs.
 */
#include "game/Utils/HorizontalOnEnable.h"

#include "engine/ui/HorizontalLayoutGroup.h"

namespace game {

void HorizontalOnEnable::OnEnable() {
    if (group == nullptr) {
        return;
    }
    group->SetEnabled(false);
    Invoke("EnableGroup", ReenableDelaySeconds, [this] {
        if (group != nullptr) {
            group->SetEnabled(true);
        }
    });
}

} // namespace game
