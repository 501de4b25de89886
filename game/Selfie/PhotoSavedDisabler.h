#pragma once

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace engine {
class Graphic;
}

namespace game {

// Fades out the photo-saved label each time it shows, then hides it (about 1.33 s).
class PhotoSavedDisabler final : public engine::Component {
public:
    static constexpr float FadePerSecond = 0.75f;

    engine::Graphic* label = nullptr;
    // Fades with the label where it stands on one.
    engine::Graphic* backing = nullptr;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void ShowAlpha(float alpha);

    engine::Color _textColor;
};

} // namespace game
