#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class Image;
class Text;

// The house ad on the screen (assets/screens/house_ad.json): one slide of "adSlides" picked at
// random, its "<slide>Character" bouncing, a countdown in "adCountdownLabel" and the ring
// "adCountdownRing" until
// "adRewardReady" shows, and "adCloseButton" (also the back key) from the start. It counts
// frame time, so a scripted run watches it to the end in game time.
class HouseAdOverlay final : public Component {
public:
    static constexpr float CountdownSeconds = 5.0f;
    static constexpr const char* SlidesName = "adSlides";
    static constexpr const char* CharacterSuffix = "Character";
    static constexpr const char* CountdownName = "adCountdown";
    static constexpr const char* CountdownLabelName = "adCountdownLabel";
    static constexpr const char* CountdownRingName = "adCountdownRing";
    static constexpr const char* RewardReadyName = "adRewardReady";
    static constexpr const char* CloseButtonName = "adCloseButton";

    // Called once, when the player closes it: whether the countdown had run out.
    std::function<void(bool rewardEarned)> onClosed;

    void Awake() override;
    void Update() override;
    void Close();
    // Takes it off the screen without a word to anybody.
    void Dismiss();
    bool HasEarnedReward() const { return _secondsLeft <= 0.0f; }

private:
    void ShowOneSlide();
    void ShowSecondsLeft();
    void Bounce();

    float _secondsLeft = CountdownSeconds;
    float _secondsShown = 0.0f;
    Handle<GameObject> _character;
    Handle<GameObject> _countdown;
    Handle<Text> _countdownLabel;
    Handle<Image> _countdownRing;
    Handle<GameObject> _rewardReady;
};

} // namespace engine
