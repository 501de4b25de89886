#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Handle.h"
#include "game/Minigame/MiniGameController.h"

namespace engine {
class Camera;
class GameObject;
class Text;
class Transform;
} // namespace engine

namespace game {

class SquishAPombleGameMole;
class SquishAPombleGamePosition;
class SquishAPombleSounds;

// Squish-a-Pomble: pets pop up from holes and are squished with a press before they sink again;
// a baddy now and then costs two more. Each level asks for more pets in 20 seconds; the run ends
// when the time runs out, and its score is the level reached. No cones are earned.
class SquishAPombleGameController final : public MiniGameController {
public:
    static constexpr const char* Name = "SquishAPomble";
    static constexpr float STD_POMBLE_SCALE = 0.25f;
    static constexpr float STD_BADDY_SCALE = 0.3f;
    // Below this width-to-height ratio the world shrinks to fit across the screen.
    static constexpr float NarrowAspect = 0.6f;
    static constexpr float levelClearedPause = 2.0f;

    // The draw order of figures in a hole of that sorting layer (the hole below, its front above).
    static int FigureOrder(int sortingLayer) { return sortingLayer * 10; }
    // How large a pet is drawn in a hole of that sorting layer: smaller further back.
    static float PetScale(int sortingLayer);

    void Start() override;
    void Update() override;

    void MoleSquished(SquishAPombleGameMole& mole);
    void GameOver();
    // Back to waiting for the press that starts a run (the replay button). Unlike the catalogue
    // games it does not go through the base: a replay here is not reported.
    void Restart() override;

    bool IsRunning() const { return isRunning; }
    bool IsBetweenLevels() const { return isRestarting; }
    int GetLevel() const { return level; }
    int GetRemainingPombles() const { return remainingPombles; }
    float GetTimeLeft() const { return timeLeft; }
    const std::vector<engine::Handle<SquishAPombleGameMole>>& GetPombles() const { return pombles; }
    const std::vector<engine::Handle<SquishAPombleGameMole>>& GetBaddies() const { return baddies; }
    // The figure a press at that screen point would squish, if any.
    SquishAPombleGameMole* MoleAt(glm::vec2 screenPoint) const;

    engine::Handle<engine::Text> remainingText;
    engine::Handle<engine::Text> levelText;
    // The instruction's panel, with its caption.
    engine::Handle<engine::GameObject> instText;
    engine::Handle<engine::Text> timeLeftText;
    engine::Handle<engine::Text> finalScoreText;
    engine::Handle<engine::Transform> pomblesPool;
    engine::Handle<engine::Transform> baddiesPool;
    engine::Handle<engine::Transform> positionsPool;
    engine::Handle<engine::Transform> worldTransform;
    engine::Handle<engine::Camera> worldCamera;
    engine::Handle<engine::GameObject> squishEffect;
    engine::Handle<SquishAPombleSounds> sounds;

private:
    void FitToScreen();
    void TakeFromPools();
    void StartRun();
    void NewLevel();
    void LevelCleared();
    void RunFrame();
    void CountDown();
    void SpawnMole();
    SquishAPombleGamePosition* FindFreeHole() const;
    SquishAPombleGameMole*
    FindFreeFigure(const std::vector<engine::Handle<SquishAPombleGameMole>>& figures) const;
    void RemoveAllMoles();
    void PlayEffectAt(const SquishAPombleGameMole& mole);
    void ShowRemaining();
    void ShowTime(int seconds);
    bool IsCompleteScreenShown() const;

    std::vector<engine::Handle<SquishAPombleGamePosition>> positions;
    std::vector<engine::Handle<SquishAPombleGameMole>> pombles;
    std::vector<engine::Handle<SquishAPombleGameMole>> baddies;
    int remainingPombles = 0;
    int level = 0;
    bool isRunning = false;
    bool isRestarting = false;
    float timeLeft = 0.0f;
    float timeToNextMole = 0.0f;
};

} // namespace game
