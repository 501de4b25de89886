#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Handle.h"
#include "game/Minigame/MiniGameController.h"
#include "game/Minigame/TacoToss/TacoTossStock.h"

namespace engine {
class AudioSource;
class GameObject;
class ParticleSystem;
class RectTransform;
class SpriteRenderer;
class Text;
class Transform;
} // namespace engine

namespace game {

class TacoTossGameTaco;

// The bestie's throwing game: the player swipes a taco toward a basket through a side wind that
// grows with the score. A taco in the basket scores and is thrown again; a miss uses it up, and a
// miss with no taco left ends the run.
class TacoTossGameController final : public MiniGameController {
public:
    static constexpr const char* Name = "TacoToss";
    static constexpr float LeafEdge = 15.0f;            // the leaves start this far out, per aspect
    static constexpr float PinwheelSpinPerWind = -5.0f; // degrees per second per unit of wind
    static constexpr float PinwheelCatchUp = 3.0f;      // share of the gap closed per second
    static constexpr float BasketPitchLow = 0.85f;
    static constexpr float BasketPitchHigh = 1.15f;
    static constexpr float WindPitchLow = 0.9f;
    static constexpr float WindPitchHigh = 1.1f;
    static constexpr int BasketFrontBelowTaco = 0;
    static constexpr int BasketFrontOverTaco = 11;

    void Start() override;
    void Update() override;

    // The next throw: the same taco after a score, else the next spare one, else the end.
    void StartNewToss();
    void PlayBasketAS();
    // A taco landed in the basket.
    void Hit();
    void GameOver();
    void Restart() override;
    void KeepPlaying() override;

    bool IsRunning() const { return isRunning; }
    float GetWindForce() const { return windForce; }
    bool IsSwiping() const { return touchTimeStart != 0.0f; }
    TacoTossGameTaco* GetCurrentTaco() const;
    int GetSpareTacoCount() const { return tacosList ? tacosList->GetSpareCount() : 0; }

    engine::Handle<engine::Text> instText;
    engine::Handle<engine::Text> tacosText;
    engine::Handle<engine::Text> windMeterTxt;
    engine::Handle<engine::SpriteRenderer> basketBottom;
    engine::Handle<engine::RectTransform> windMeterImg;
    engine::Handle<engine::GameObject> tacoPool;
    engine::Handle<engine::AudioSource> throwAS;
    engine::Handle<engine::AudioSource> basketAS;
    engine::Handle<engine::AudioSource> scoreAS;
    std::vector<engine::Handle<engine::AudioSource>> windAS;
    std::vector<engine::AudioClipPtr> windClips;
    engine::Handle<engine::ParticleSystem> leavesPSLeft;
    engine::Handle<engine::ParticleSystem> leavesPSRight;
    engine::Handle<engine::GameObject> scoreEffect; // shown, and so played, on every score
    engine::Handle<engine::Transform> pinwheelTop;

private:
    bool IsAnyScreenOpen() const;
    void PlaceLeaves();
    void BeginRun();
    void BackToPlay();
    void ResetTacos();
    void TakeNextTaco();
    void BlowWind();
    void SetLeaves(engine::ParticleSystem* leaves, float rate) const;
    void PlayWindSound();
    void ShowWind();
    void TurnPinwheel(float deltaTime);
    void GuideFlight(TacoTossGameTaco& taco);
    void ReadSwipe(TacoTossGameTaco& taco);
    void Throw(TacoTossGameTaco& taco);
    void SetInstructionShown(bool shown);

    float windZone = 0.0f; // the leaves' sideways wind
    float targetLeavesPSRate = 0.0f;
    bool isRunning = false;
    glm::vec2 startPos{0.0f};
    glm::vec2 endPos{0.0f};
    glm::vec2 direction{0.0f};
    float touchTimeStart = 0.0f;
    float windForce = 0.0f;
    float pinwheelTargetSpeed = 0.0f;
    float pinwheelCurrentSpeed = 0.0f;
    std::vector<engine::Handle<TacoTossGameTaco>> tacosArray;
    std::optional<TacoTossStock> tacosList;
    engine::Handle<TacoTossGameTaco> currentTaco;
};

} // namespace game
