/*
 * Bursts a ring of sparkle images out from the centre of its object, shrinking and fading as they
 * go. The first play builds the sparkles as children, and later plays reuse them. Each frame turns
 * the elapsed time into a progress from 0 to 1, from which every position, size and opacity is
 * computed afresh, so a replay midway simply restarts.
 */
#include "game/UI/UiSparkleBurst.h"

#include <cmath>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace game {
namespace {

constexpr float TwoPi = 6.2831853f;
constexpr float StartRing = 0.35f; // of the reach

} // namespace

void UiSparkleBurst::Play() {
    if (_sparkles.empty()) {
        MakeSparkles();
    }
    _elapsed = 0.0f;
    Place(0.0f);
}

void UiSparkleBurst::Stop() {
    // Moving the clock to the end keeps the next update from showing the sparkles again.
    _elapsed = Seconds;
    for (engine::RectTransform* sparkle : _sparkles) {
        if (sparkle != nullptr) {
            sparkle->GetGameObject().SetActive(false);
        }
    }
}

void UiSparkleBurst::Update() {
    if (!IsPlaying()) {
        return;
    }
    _elapsed += App().GetTime().DeltaTime();
    if (IsPlaying()) {
        Place(_elapsed / Seconds);
    } else {
        Stop();
    }
}

void UiSparkleBurst::MakeSparkles() {
    engine::SceneManager& scenes = GetGameObject().GetSceneManager();
    // Count and sprite are read only here; size and reach are read again at each placement.
    for (int i = 0; i < sparkleCount; ++i) {
        engine::RectTransform& sparkle = engine::UiFactory::CreateUiObject(
            scenes, GetGameObject().GetName() + "Sparkle" + std::to_string(i),
            &GetGameObject().GetTransform());
        sparkle.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {sparkleSize, sparkleSize});
        engine::Image& image = sparkle.GetGameObject().AddComponent<engine::Image>();
        image.sprite = sprite;
        image.preserveAspect = true;
        // Taps go through to whatever lies beneath.
        image.raycastTarget = false;
        _sparkles.push_back(&sparkle);
    }
}

// Out fast from a small ring (so they never pile up on what they burst from), then drifting,
// shrinking and fading towards the end.
void UiSparkleBurst::Place(float progress) {
    const float out = 1.0f - (1.0f - progress) * (1.0f - progress);
    const float size = sparkleSize * (1.0f - 0.6f * progress);
    for (std::size_t i = 0; i < _sparkles.size(); ++i) {
        engine::RectTransform* sparkle = _sparkles[i];
        if (sparkle == nullptr) {
            continue;
        }
        const float angle = TwoPi * static_cast<float>(i) / static_cast<float>(_sparkles.size());
        // Odd sparkles travel 0.7 as far, giving two rings. At progress 0.5, out is 0.75, so even
        // ones stand at 0.8375 of the reach and odd ones at about 0.586.
        const float distance = reach * (StartRing + (1.0f - StartRing) * out) * (i % 2 == 0 ? 1.0f : 0.7f);
        sparkle->GetGameObject().SetActive(true);
        sparkle->SetAnchoredPosition({std::cos(angle) * distance, std::sin(angle) * distance});
        sparkle->SetSize({size, size});
        if (auto* image = sparkle->GetGameObject().GetComponent<engine::Image>()) {
            // Squaring holds the opacity up early: still 0.75 at half time, 0 at the end.
            image->color = image->color.WithAlpha(1.0f - progress * progress);
        }
    }
}

} // namespace game
