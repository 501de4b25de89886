#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace game {

class DailyChallengeManager;

// The daily challenge's popup: it describes the challenge, or, when one was met, hands out its
// reward.
class DailyChallengePopUp final : public engine::Component {
public:
    engine::Handle<engine::GameObject> exitButton;
    engine::Handle<engine::GameObject> collectButton;
    engine::Handle<engine::Text> descriptionText;
    engine::Handle<engine::Text> countdownText;
    engine::Handle<engine::Text> candyRewardText;
    engine::Handle<engine::Text> coneRewardText;

    void OnEnable() override;
    void Update() override;
    void CollectButtonPressed();
    void ExitButtonPressed();

private:
    void SetUp(bool collecting);
    void RefreshTexts();
    DailyChallengeManager& Manager() const;

    float accumulator = 0.0f;
};

} // namespace game
