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
    _textColor.a = 1.0f;
    label->color = _textColor;
}

void PhotoSavedDisabler::Update() {
    if (label == nullptr) {
        return;
    }
    _textColor.a -= FadePerSecond * App().GetTime().DeltaTime();
    if (_textColor.a <= 0.0f) {
        _textColor.a = 0.0f;
        label->color = _textColor;
        GetGameObject().SetActive(false);
        return;
    }
    label->color = _textColor;
}

} // namespace game
