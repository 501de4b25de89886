/*
 * Connects presses, cards, sounds and delayed calls to the deck, which decides every outcome. A
 * press starts a run while the game waits, and otherwise goes to the card under it; the deck's
 * answer selects the sound, the redraw and any pause. Update also asks the deck each frame whether
 * the board or the run has ended, and the follow-up is scheduled with Invoke. Scene cards and deck
 * cards share one index, so entry i of the card list shows card i of the deck.
 */
#include "game/Minigame/Memory/MemoryGameController.h"

#include <algorithm>
#include <string>

#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/Minigame/Memory/MemoryGameCard.h"
#include "game/Misc/AnalyticsManager.h"
#include "game/Misc/AppManager.h"

namespace game {
namespace {

void Play(const engine::Handle<engine::AudioSource>& source) {
    if (source != nullptr) {
        source->Play();
    }
}

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (object != nullptr) {
        object->SetActive(active);
    }
}

bool IsShown(const engine::Handle<engine::GameObject>& object) {
    return object != nullptr && object->IsActiveInHierarchy();
}

} // namespace

// The deck keeps a reference to the application's random source, so the application must exist
// before this controller is built.
MemoryGameController::MemoryGameController()
    : _deck(engine::Application::Current().GetRandom()) {}

void MemoryGameController::Start() {
    StartMinigame(Name);
    AppManager::instance->GetAnalyticsManager().ReportMinigamePlayed(minigameName);
    FindScreenBounds();
    for (MemoryGameCard* card : cards) {
        if (card != nullptr) {
            card->ResetCard();
        }
    }
}

// Turns two opposite corners of the camera's pixel area into world points and keeps the share of
// that size a board may fill. Without a main camera the earlier values stay.
void MemoryGameController::FindScreenBounds() {
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) {
        return;
    }
    const engine::Rect pixels = camera->GetPixelRect();
    const glm::vec3 bottomLeft = camera->ScreenToWorldPoint({pixels.x, pixels.y, 0.0f});
    const glm::vec3 topRight =
        camera->ScreenToWorldPoint({pixels.x + pixels.width, pixels.y + pixels.height, 0.0f});
    minX = bottomLeft.x;
    minY = bottomLeft.y;
    maxX = topRight.x;
    maxY = topRight.y;
    screenWidth = (maxX - minX) * maxScreenXPercToBeOccupied;
    screenHeight = (maxY - minY) * maxScreenYPercToBeOccupied;
}

void MemoryGameController::Update() {
    const engine::Input& input = App().GetInput();
    // Presses are handled before the board check, so a turn that ends the board or the run is
    // noticed in the same frame.
    if (input.WasPointerPressed() && !input.IsPointerTakenByUi()) {
        OnPress(input.GetPointerPosition());
    }
    switch (_deck.CheckBoard()) {
    case MemoryBoardCheck::BoardCleared:
        StartEndBoard();
        break;
    case MemoryBoardCheck::OutOfChances:
        // The deck reports this once and then stops running, so the call is scheduled a single
        // time and no card can be turned during the delay.
        Invoke(GameOverCall, GameOverSeconds, [this] { GameOver(); });
        break;
    case MemoryBoardCheck::Nothing:
        break;
    }
}

void MemoryGameController::OnPress(glm::vec2 screenPoint) {
    if (_waiting) {
        // The press that starts a run does not also turn a card, and a press behind an open screen
        // does nothing.
        if (!IsAnyScreenShown()) {
            StartRun();
        }
        return;
    }
    const engine::Camera* camera = engine::Camera::Main();
    if (!IsClickable() || camera == nullptr) {
        return;
    }
    for (const int index : _deck.GetLayout()) {
        const MemoryGameCard* card = CardAt(index);
        if (card != nullptr && card->Contains(*camera, screenPoint)) {
            CardTurned(index, _deck.TurnCard(index));
            return;
        }
    }
}

bool MemoryGameController::IsAnyScreenShown() const {
    return IsShown(miniGameCompleteScreen) || IsShown(keepPlayingScreen) || IsShown(quitScreen);
}

bool MemoryGameController::IsClickable() const {
    return _deck.AcceptsTurns() && !IsAnyScreenShown();
}

void MemoryGameController::StartRun() {
    _waiting = false;
    SetActive(chancesHolder, true);
    // The deck deals here; StartNewBoard below only shows what was dealt, so it has to come after.
    _deck.StartRun();
    ShowRun();
    StartNewBoard();
}

void MemoryGameController::StartNewBoard() {
    SetActive(cardStack, false);
    SetActive(instText, false);
    LayOutCards();
    ShowChances();
}

void MemoryGameController::LayOutCards() {
    // The whole pool is reset, not just the new board's cards, because a card of the last board
    // may not be dealt again.
    for (MemoryGameCard* card : cards) {
        if (card != nullptr) {
            card->ResetCard();
        }
    }
    const MemoryGameCard* first = CardAt(0);
    if (first == nullptr || cardPool == nullptr) {
        return;
    }
    // The first card's size stands for all of them in the layout.
    const glm::vec2 cardSize = first->GetUnscaledSize();
    const float across = static_cast<float>(_deck.GetCardsAcross());
    const float down = static_cast<float>(_deck.GetCardsDown());
    // The tighter direction decides. With 10 by 6 units available, cards of 2 by 3 and a 2 x 2
    // grid, the width allows 2.5 and the height 1, so the scale is 1.
    const float scale = std::min(screenWidth * BoardWidthShare / cardSize.x / across,
                                 screenHeight * BoardHeightShare / cardSize.y / down);
    const glm::vec2 placed = cardSize * scale;
    const std::vector<int>& layout = _deck.GetLayout();
    for (std::size_t slot = 0; slot < layout.size(); ++slot) {
        MemoryGameCard* card = CardAt(layout[slot]);
        if (card == nullptr) {
            continue;
        }
        // Slots fill a row from the left before the next one starts: with 3 across, slot 4 lands
        // in column 1, row 1.
        const int column = static_cast<int>(slot) % _deck.GetCardsAcross();
        const int row = static_cast<int>(slot) / _deck.GetCardsAcross();
        card->StartCard(_deck.GetCards()[static_cast<std::size_t>(layout[slot])].cardType,
                        {scale, scale, MemoryGameCard::ResetScale});
        card->GetTransform().SetLocalPosition(
            {static_cast<float>(column) * placed.x, static_cast<float>(row) * placed.y, 0.0f});
        ShowCard(layout[slot]);
    }
    // Rounds up so that a partly filled row counts: 9 cards at 4 across give (9 + 3) / 4 = 3 rows.
    const int rows = (static_cast<int>(layout.size()) + _deck.GetCardsAcross() - 1) / _deck.GetCardsAcross();
    // Cards extend right and up from their lower left corners, so moving the pool back by half the
    // board's size centres the board on the parent's origin.
    cardPool->SetLocalPosition(
        {-across * placed.x / 2.0f, -static_cast<float>(rows) * placed.y / 2.0f, 0.0f});
}

void MemoryGameController::CardTurned(int index, MemoryTurn turn) {
    if (turn == MemoryTurn::Refused) {
        return;
    }
    Play(tryflipCardAS);
    ShowCard(index);
    switch (turn) {
    case MemoryTurn::Match: {
        const int combo = _deck.GetCombo();
        // The first match in a row plays the first sound, the second the next, and the third and
        // later ones share the last.
        Play(combo == 1 ? successAS1 : combo == 2 ? successAS2 : successAS3);
        for (const int other : _deck.GetLayout()) {
            const MemoryCard& card = _deck.GetCards()[static_cast<std::size_t>(other)];
            // A picture is dealt as one pair at most, so comparing types finds just the pressed
            // card and its partner, leaving out pairs found earlier.
            if (card.foundPair &&
                card.cardType == _deck.GetCards()[static_cast<std::size_t>(index)].cardType) {
                ShowCard(other);
                CardAt(other)->Celebrate();
            }
        }
        ShowRun();
        break;
    }
    case MemoryTurn::Bonus:
        CardAt(index)->Celebrate();
        // A bonus card locks turning and changes the chances just as a miss does, so it needs the
        // same delayed call and the same redraw.
        [[fallthrough]];
    case MemoryTurn::Mismatch:
        // The deck accepts no turn until this call has run, which also leaves the player time to
        // see the cards.
        Invoke(TurnBackCall, TurnBackSeconds, [this] { TurnCardsBackOver(); });
        ShowChances();
        break;
    default:
        break;
    }
}

void MemoryGameController::TurnCardsBackOver() {
    // The deck changes its state first and returns the cards it turned, so each redraw below
    // already shows a card back.
    for (const int index : _deck.TurnCardsBackOver()) {
        if (_deck.GetCards()[static_cast<std::size_t>(index)].cardType != MemoryDeck::BonusType) {
            Play(retflipCardAS);
        }
        ShowCard(index);
    }
}

void MemoryGameController::StartEndBoard() {
    ShowRun();
    SetActive(finalScoreText, true);
    Play(successLevelAS);
    Invoke(NextBoardCall, BetweenBoardsSeconds, [this] { StartNextBoard(); });
}

void MemoryGameController::StartNextBoard() {
    SetActive(finalScoreText, false);
    // The deck may grow the grid and deals the new cards before the layout reads its size and
    // order.
    _deck.StartNextBoard();
    StartNewBoard();
}

void MemoryGameController::GameOver() {
    OpenKeepPlayingScreen();
}

void MemoryGameController::KeepPlaying() {
    // The chances are restored in the deck before the text reads them.
    _deck.KeepPlaying();
    ShowChances();
    MiniGameController::KeepPlaying();
}

void MemoryGameController::Restart() {
    // A delayed call left over from the old run would act on the reset deck; the next-board call,
    // for one, would deal cards and set the deck running while the game waits for a press.
    CancelInvoke(TurnBackCall);
    CancelInvoke(NextBoardCall);
    CancelInvoke(GameOverCall);
    _deck.Restart();
    for (MemoryGameCard* card : cards) {
        if (card != nullptr) {
            card->ResetCard();
        }
    }
    SetActive(finalScoreText, false);
    SetActive(chancesHolder, false);
    SetActive(instText, true);
    SetActive(cardStack, true);
    _waiting = true;
    // The paid run's numbers leave the top bar, which waits at 0 for the next run.
    SetScore(0);
    SetCones(0);
    MiniGameController::Restart();
}

void MemoryGameController::ShowCard(int index) {
    if (MemoryGameCard* card = CardAt(index)) {
        card->Show(_deck.GetCards()[static_cast<std::size_t>(index)]);
    }
}

void MemoryGameController::ShowChances() {
    if (chancesLeftText != nullptr) {
        chancesLeftText->SetText(std::to_string(_deck.GetChances()));
    }
}

void MemoryGameController::ShowRun() {
    SetScore(_deck.GetScore());
    SetCones(_deck.GetCones());
}

MemoryGameCard* MemoryGameController::CardAt(int index) const {
    // Answers null both for an index beyond the scene's cards and for an empty entry, so a caller
    // has one case to test.
    return index >= 0 && index < static_cast<int>(cards.size()) ? cards[static_cast<std::size_t>(index)].Get()
                                                                : nullptr;
}

} // namespace game
