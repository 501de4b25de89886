/*
 * Drops the opacity of a label and its optional backing together, frame by frame, and restarts
 * from full on each enable.
 */
#include "game/Selfie/PhotoSavedDisabler.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace game {

void PhotoSavedDisabler::Awake() {
    if (label == nullptr) {
        label = GetGameObject().GetComponent<engine::Graphic>();
    }
}

void PhotoSavedDisabler::OnEnable() {
    if (label == nullptr) {
        return;
    }
    _textColor = label->color;
    ShowAlpha(1.0f);
}

void PhotoSavedDisabler::Update() {
    if (label == nullptr) {
        return;
    }
    // The step follows the frame time: a frame of 0.1 s takes 0.075 off, so 1.0 becomes 0.925.
    const float alpha = _textColor.a - FadePerSecond * App().GetTime().DeltaTime();
    if (alpha <= 0.0f) {
        ShowAlpha(0.0f);
        GetGameObject().SetActive(false);
        return;
    }
    ShowAlpha(alpha);
}

void PhotoSavedDisabler::ShowAlpha(float alpha) {
    _textColor.a = alpha;
    label->color = _textColor;
    if (backing != nullptr) {
        backing->color.a = alpha;
    }
}

} // namespace game
