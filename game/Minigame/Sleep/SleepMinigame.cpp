/*
 * Spawns bubbles on a timer while enabled, drawing them from a pool it owns. A delayed call raises
 * a flag, Update spends it on one bubble, and the spawn sets the next delay. The list of spawned
 * bubbles holds those in play: the pool's release action takes them off again. Switching off
 * cancels the timer and fades what is still floating.
 */
#include "game/Minigame/Sleep/SleepMinigame.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/Minigame/Sleep/Bubble.h"
#include "game/Minigame/Sleep/BubblePool.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/MeterManager.h"

namespace game {

SleepMinigame::SleepMinigame() = default;
SleepMinigame::~SleepMinigame() = default;

void SleepMinigame::Awake() {
    BubblePool::Actions actions;
    actions.create = [this] { return CreateBubble(); };
    actions.onGet = [this](Bubble& bubble) { bubble.Randomize(sleepMeter); };
    actions.onRelease = [this](Bubble& bubble) { Forget(bubble); };
    actions.onDestroy = [](Bubble& bubble) {
        bubble.GetGameObject().GetSceneManager().Destroy(bubble.GetGameObject());
    };
    _bubblePool = std::make_unique<BubblePool>(std::move(actions), PoolDefaultCapacity, PoolMaxSize);
    // The pool must be stored first, because creating a bubble reads it for the back pointer.
    WarmPool();
}

Bubble* SleepMinigame::CreateBubble() {
    engine::GameObject* object =
        GetGameObject().GetSceneManager().Instantiate(bubbleTemplate, &GetTransform());
    Bubble* bubble = object != nullptr ? object->GetComponent<Bubble>() : nullptr;
    if (bubble == nullptr) {
        // Reported once, as a bad template would otherwise write a line at every spawn.
        if (!_reportedMissingBubble) {
            _reportedMissingBubble = true;
            App().GetLog().Write("[SleepMinigame] the template \"" + bubbleTemplate + "\" makes no bubble");
        }
        if (object != nullptr) {
            GetGameObject().GetSceneManager().Destroy(*object);
        }
        return nullptr;
    }
    bubble->Pool = _bubblePool.get();
    return bubble;
}

// Makes the first bubbles now, so that the first spawns cost nothing.
void SleepMinigame::WarmPool() {
    for (int i = 0; i < PoolDefaultCapacity; ++i) {
        if (Bubble* bubble = _bubblePool->Get()) {
            // While the game is shown the release waits 0.1 seconds, so each Get finds nothing
            // kept and makes another bubble, ten in all. An immediate release would hand the same
            // one round.
            bubble->ReleaseBackToPool(WarmUpReleaseSeconds);
        }
    }
}

void SleepMinigame::OnEnable() {
    _canSpawnNextBubble = false;
    CancelInvoke(SpawnCall);
    _spawnedBubbles.clear();
    AllowSpawnAfter(startTimeAfterGoToSleep);
}

void SleepMinigame::Update() {
    if (AppManager::instance->GetMeterManager().GetSleepPercentage() == 100) {
        SetEnabled(false);
        return;
    }
    if (_canSpawnNextBubble) {
        SpawnBubble();
    }
}

void SleepMinigame::SpawnBubble() {
    // Cleared first, so one raised flag gives one bubble.
    _canSpawnNextBubble = false;
    if (Bubble* bubble = _bubblePool->Get()) {
        _spawnedBubbles.push_back(bubble);
        bubble->GetGameObject().SetActive(true);
    }
    // The next spawn is timed even when no bubble could be made, so the game tries again later.
    AllowSpawnAfter(App().GetRandom().Range(spawnNextBubbleMinInterval, spawnNextBubbleMaxInterval));
}

void SleepMinigame::AllowSpawnAfter(float seconds) {
    Invoke(SpawnCall, seconds, [this] { _canSpawnNextBubble = true; });
}

void SleepMinigame::OnDisable() {
    // Bursting hands bubbles back to the pool, which takes them off the list: burst a copy.
    const std::vector<engine::Handle<Bubble>> bursting = _spawnedBubbles;
    for (Bubble* bubble : bursting) {
        if (bubble != nullptr) {
            // A bubble already bursting ignores this and finishes its own way.
            bubble->Explode(false);
        }
    }
    CancelInvoke(SpawnCall);
    _canSpawnNextBubble = false;
    _spawnedBubbles.clear();
}

void SleepMinigame::Forget(Bubble& bubble) {
    std::erase(_spawnedBubbles, &bubble);
}

} // namespace game
