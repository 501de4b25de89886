#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Handle.h"
#include "game/Minigame/Memory/MemoryDeck.h"
#include "game/Minigame/MiniGameController.h"

namespace engine {
class AudioSource;
class Camera;
class GameObject;
class Text;
class Transform;
} // namespace engine

namespace game {

class MemoryGameCard;

// The memory game's scene: deals the deck's boards onto the screen, turns the pressed cards,
// keeps the pauses between a miss and the cards going back and between boards, and ends the run
// when the chances run out.
class MemoryGameController final : public MiniGameController {
public:
    static constexpr const char* Name = "MemoryWibbet";
    static constexpr float maxScreenXPercToBeOccupied = 0.95f;
    static constexpr float maxScreenYPercToBeOccupied = 0.9f;
    // The part of the screen a board fills at most.
    static constexpr float BoardWidthShare = 0.8f;
    static constexpr float BoardHeightShare = 0.7f;
    static constexpr float TurnBackSeconds = 0.75f;
    static constexpr float GameOverSeconds = 0.75f;
    static constexpr float BetweenBoardsSeconds = 2.0f;
    static constexpr const char* TurnBackCall = "TurnCardsBackOver";
    static constexpr const char* NextBoardCall = "StartNextBoard";
    static constexpr const char* GameOverCall = "GameOver";

    MemoryGameController();

    engine::Handle<engine::GameObject> instText;
    engine::Handle<engine::Text> chancesLeftText;
    engine::Handle<engine::GameObject> chancesHolder;
    engine::Handle<engine::GameObject> finalScoreText;
    engine::Handle<engine::Transform> cardPool;
    engine::Handle<engine::AudioSource> tryflipCardAS;
    engine::Handle<engine::AudioSource> retflipCardAS;
    engine::Handle<engine::AudioSource> successAS1;
    engine::Handle<engine::AudioSource> successAS2;
    engine::Handle<engine::AudioSource> successAS3;
    engine::Handle<engine::AudioSource> successLevelAS;
    engine::Handle<engine::GameObject> cardStack;
    std::vector<engine::Handle<MemoryGameCard>> cards;

    void Start() override;
    void Update() override;
    void KeepPlaying() override;
    void Restart() override;

    // A running board that waits for a card, with no screen over it.
    bool IsClickable() const;
    void GameOver();
    const MemoryDeck& GetDeck() const { return _deck; }

private:
    void FindScreenBounds();
    void OnPress(glm::vec2 screenPoint);
    void StartRun();
    void StartNewBoard();
    void LayOutCards();
    void CardTurned(int index, MemoryTurn turn);
    void TurnCardsBackOver();
    void StartEndBoard();
    void StartNextBoard();
    bool IsAnyScreenShown() const;
    void ShowCard(int index);
    void ShowChances();
    void ShowRun();
    MemoryGameCard* CardAt(int index) const;

    MemoryDeck _deck;
    bool _waiting = true;
    float minX = 0.0f;
    float maxX = 0.0f;
    float minY = 0.0f;
    float maxY = 0.0f;
    float screenWidth = 0.0f;
    float screenHeight = 0.0f;
};

} // namespace game
