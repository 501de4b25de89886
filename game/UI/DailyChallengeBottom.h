#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace game {

class DailyChallengeManager;
class UIManager;

// The daily challenge's panel: what to score in which game, the time left, the streak ladder with
// each level's reward, a tick once met, and the button that starts the game.
class DailyChallengeBottom final : public engine::Component {
public:
    engine::Handle<UIManager> uiManager;
    std::vector<std::string> minigameIcons; // sprites, by challenge id
    engine::Handle<engine::Text> descriptionText;
    engine::Handle<engine::Text> countdownText;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::GameObject> tick;
    std::vector<engine::Handle<engine::GameObject>> streakBars;
    std::vector<engine::Handle<engine::GameObject>> streakTabs;
    std::vector<engine::Handle<engine::Text>> candyRewardLabels;
    std::vector<engine::Handle<engine::Text>> coneRewardLabels;

    void OnEnable() override;
    void Update() override;
    void PlayButtonPressed();

private:
    void SetUp();
    void SetUpStreakLevel(int level, int currentStreak);
    DailyChallengeManager& Manager() const;

    double startTime = 0.0;
    float accumulator = 0.0f;
};

} // namespace game
