#include "game/Minigame/Flappy/FlappyGameObstacle.h"

#include "engine/core/GameObject.h"
#include "game/Minigame/Flappy/FlappyGap.h"

namespace game {

namespace {

// Shows the chosen variant alone; parts that stay as they are are left alone, since showing or
// hiding one adds or takes away its collider.
void ShowVariant(std::vector<engine::Handle<engine::GameObject>>& variants, int chosen) {
    for (int i = 0; i < static_cast<int>(variants.size()); ++i) {
        if (variants[i]->IsActiveSelf() != (i == chosen)) {
            variants[i]->SetActive(i == chosen);
        }
    }
}

} // namespace

void FlappyGameObstacle::Show(const FlappyGap& gap) {
    ShowVariant(upArray, gap.upVariant);
    ShowVariant(downArray, gap.downVariant);
    up = upArray[gap.upVariant];
    down = downArray[gap.downVariant];
    GetTransform().SetLocalPosition({gap.x, 0.0f, 0.0f});
    up->GetTransform().SetLocalPosition({0.0f, gap.upY, 0.0f});
    down->GetTransform().SetLocalPosition({0.0f, gap.downY, 0.0f});
}

} // namespace game
