#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

class Bubble;
class BubblePool;
class UIManager;

// The bonus game of a sleeping pet: while it is enabled, dream bubbles float across the bedroom
// at random intervals; each tapped bubble gives energy. It switches itself off once energy is
// full. Bubbles are pooled under this component's object.
class SleepMinigame final : public engine::Component {
public:
    static constexpr int PoolDefaultCapacity = 10;
    static constexpr int PoolMaxSize = 20;
    static constexpr float WarmUpReleaseSeconds = 0.1f;
    static constexpr const char* SpawnCall = "AllowNextBubble";

    SleepMinigame();
    ~SleepMinigame() override;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    const std::vector<engine::Handle<Bubble>>& GetSpawnedBubbles() const { return _spawnedBubbles; }
    const BubblePool& GetPool() const { return *_bubblePool; }

    float startTimeAfterGoToSleep = 2.0f;
    float spawnNextBubbleMinInterval = 1.5f;
    float spawnNextBubbleMaxInterval = 3.5f;
    std::string bubbleTemplate;
    engine::Handle<engine::GameObject> sleepMeter;
    engine::Handle<UIManager> uiManager;

private:
    Bubble* CreateBubble();
    void Forget(Bubble& bubble);
    void WarmPool();
    void SpawnBubble();
    void AllowSpawnAfter(float seconds);

    bool _canSpawnNextBubble = false;
    bool _reportedMissingBubble = false;
    std::vector<engine::Handle<Bubble>> _spawnedBubbles;
    std::unique_ptr<BubblePool> _bubblePool;
};

} // namespace game
