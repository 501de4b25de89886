/*
 * Runs the house ad's screen from its random slide to its closing. Awake looks up the named parts
 * once, so they have to exist before it runs; a part that is not found is skipped wherever it
 * would be used. Update advances the countdown and the bounce. _secondsLeft drives the label, the
 * ring and the switch to the reward sign, and also decides what Close reports.
 */
#include "engine/platform/HouseAdOverlay.h"

#include <algorithm>
#include <cmath>
#include <glm/vec3.hpp>
#include <string>
#include <utility>

#include "engine/app/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenLoader.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr float BouncesPerSecond = 1.4f;
constexpr float SquashAmount = 0.07f;
constexpr float TwoPi = 6.2831853f;

} // namespace

void HouseAdOverlay::Awake() {
    GameObject& root = GetGameObject();
    _countdown = ScreenLoader::FindInScreen(root, CountdownName);
    GameObject* label = ScreenLoader::FindInScreen(root, CountdownLabelName);
    _countdownLabel = label != nullptr ? label->GetComponent<Text>() : nullptr;
    GameObject* ring = ScreenLoader::FindInScreen(root, CountdownRingName);
    _countdownRing = ring != nullptr ? ring->GetComponent<Image>() : nullptr;
    _rewardReady = ScreenLoader::FindInScreen(root, RewardReadyName);
    if (GameObject* close = ScreenLoader::FindInScreen(root, CloseButtonName)) {
        if (Button* button = close->GetComponent<Button>()) {
            button->onClick.AddListener([this] { Close(); });
        }
    }
    ShowOneSlide();
    // Sets the countdown's parts at once, so that they do not wait for the first Update.
    ShowSecondsLeft();
}

void HouseAdOverlay::ShowOneSlide() {
    GameObject* slides = ScreenLoader::FindInScreen(GetGameObject(), SlidesName);
    // With no slides there is nothing to pick from; _character stays empty and Bounce does
    // nothing.
    if (slides == nullptr || slides->GetTransform().GetChildCount() == 0) {
        return;
    }
    const Transform& all = slides->GetTransform();
    const int chosen = App().GetRandom().Range(0, static_cast<int>(all.GetChildCount()));
    for (std::size_t i = 0; i < all.GetChildCount(); ++i) {
        // Every slide is set, so the active flags they were built with do not matter.
        all.GetChild(i)->GetGameObject().SetActive(static_cast<int>(i) == chosen);
    }
    GameObject& slide = all.GetChild(chosen)->GetGameObject();
    // The name comes from the slide's own: a slide "cake" is searched for "cakeCharacter".
    _character = slide.FindDescendant(slide.GetName() + CharacterSuffix);
}

void HouseAdOverlay::Update() {
    // Unscaled time keeps the countdown and the bounce independent of the game's time scale.
    const float seconds = App().GetTime().UnscaledDeltaTime();
    _secondsShown += seconds;
    if (_secondsLeft > 0.0f) {
        // The clamp lands on exactly zero, and the call below then swaps the countdown for the
        // reward sign; later frames skip this block.
        _secondsLeft = std::max(0.0f, _secondsLeft - seconds);
        ShowSecondsLeft();
    }
    Bounce();
}

void HouseAdOverlay::ShowSecondsLeft() {
    const bool counting = _secondsLeft > 0.0f;
    if (_countdownLabel != nullptr && counting) {
        // Rounding up shows "5" from the start and "1" until the end: 4.2 seconds read as "5". At
        // zero the text is left alone, so "0" is never written.
        _countdownLabel->SetText(std::to_string(static_cast<int>(std::ceil(_secondsLeft))));
    }
    if (_countdownRing != nullptr) {
        _countdownRing->SetFillAmount(_secondsLeft / CountdownSeconds);
    }
    if (_countdown != nullptr) {
        _countdown->SetActive(counting);
    }
    if (_rewardReady != nullptr) {
        _rewardReady->SetActive(!counting);
    }
}

// Squash and stretch about the character's feet (its pivot), as the pet does at rest.
void HouseAdOverlay::Bounce() {
    if (_character == nullptr) {
        return;
    }
    const float wave = std::sin(_secondsShown * BouncesPerSecond * TwoPi);
    // The two axes move in opposition: at the wave's peak the character is 1.07 wide and 0.93
    // high, half a cycle later 0.93 wide and 1.07 high.
    _character->GetTransform().SetLocalScale(
        glm::vec3(1.0f + SquashAmount * wave, 1.0f - SquashAmount * wave, 1.0f));
}

// The listener may destroy whoever showed this overlay: it is taken out before it is called.
void HouseAdOverlay::Close() {
    // Emptying onClosed also means that a second Close reports nothing.
    const std::function<void(bool)> closed = std::exchange(onClosed, nullptr);
    Dismiss();
    if (closed) {
        // The countdown is read after Dismiss, so this relies on Destroy leaving the component
        // alive until Close returns.
        closed(HasEarnedReward());
    }
}

void HouseAdOverlay::Dismiss() {
    App().GetSceneManager().Destroy(GetGameObject());
}

} // namespace engine
