#include "game/Minigame/Sleep/BubbleLook.h"

#include "engine/core/GameObject.h"

namespace game {
namespace {

void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

} // namespace

void BubbleLook::OnEnable() {
    Show(true, false, false);
}

void BubbleLook::OnAnimationEvent(std::string_view eventName) {
    if (eventName == PopEvent) {
        Show(false, true, false);
    } else if (eventName == SparkEvent) {
        Show(false, false, true);
    }
}

void BubbleLook::Show(bool shellShown, bool burstShown, bool sparkShown) {
    SetShown(shell, shellShown);
    SetShown(burst, burstShown);
    SetShown(spark, sparkShown);
}

} // namespace game
