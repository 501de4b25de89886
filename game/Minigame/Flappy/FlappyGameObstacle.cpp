#include "game/Minigame/Flappy/FlappyGameObstacle.h"

#include "engine/core/GameObject.h"
#include "game/Minigame/Flappy/FlappyGap.h"

namespace game {

void FlappyGameObstacle::Show(const FlappyGap& gap) {
    for (auto& part : upArray) {
        part->SetActive(false);
    }
    for (auto& part : downArray) {
        part->SetActive(false);
    }
    up = upArray[gap.upVariant];
    down = downArray[gap.downVariant];
    up->SetActive(true);
    down->SetActive(true);
    GetTransform().SetLocalPosition({gap.x, 0.0f, 0.0f});
    up->GetTransform().SetLocalPosition({0.0f, gap.upY, 0.0f});
    down->GetTransform().SetLocalPosition({0.0f, gap.downY, 0.0f});
}

} // namespace game
