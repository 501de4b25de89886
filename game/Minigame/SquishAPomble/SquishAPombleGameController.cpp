/*
 * Runs the game as levels against the clock. While isRunning is false, Update waits for a press to
 * start; in a level it passes a press to the mole under it, then updates the figures, spawns and
 * counts down. MoleSquished keeps the count of pets left and, when that clears the level,
 * LevelCleared sets isRestarting, which holds the game still until the delayed call starts the
 * next level. When the time runs out, GameOver scores the level reached and opens the end screen;
 * Restart goes back to waiting for a press.
 */
#include "game/Minigame/SquishAPomble/SquishAPombleGameController.h"

#include <string>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Minigame/SquishAPomble/SquishAPombleGameMole.h"
#include "game/Minigame/SquishAPomble/SquishAPombleGamePosition.h"
#include "game/Minigame/SquishAPomble/SquishAPombleRules.h"
#include "game/Minigame/SquishAPomble/SquishAPombleSounds.h"
#include "game/Misc/AppManager.h"
#include "game/Utils/SetActiveIfAny.h"

namespace game {
namespace {

constexpr int BackRow = 1;
constexpr int MiddleRow = 3;
constexpr float BackPetScale = 0.16447368f;
constexpr float MiddlePetScale = 0.19736843f;
// Bounds the random search. With one free hole in nine, say, a pick misses 8 times in 9, so a
// thousand misses in a row hardly ever happen, yet a full board still ends the loop.
constexpr int FindAttempts = 1000;

void SetActiveIfAny(engine::Text* label, bool shown) {
    // The game:: is needed: inside this unnamed namespace the plain name would find this overload
    // for labels instead of the one for objects.
    game::SetActiveIfAny(label != nullptr ? &label->GetGameObject() : nullptr, shown);
}

void SetLabel(engine::Text* label, const std::string& text) {
    if (label != nullptr) {
        label->SetText(text);
    }
}

// A localised line with its number put in place of "{0}".
std::string WithNumber(const char* id, int number) {
    std::string text = AppManager::instance->Localise(id);
    const std::size_t slot = text.find("{0}");
    // "Level {0}" with 4 gives "Level 4"; a line without the slot gets a space and the number at
    // its end.
    return slot == std::string::npos ? text + " " + std::to_string(number)
                                     : text.replace(slot, 3, std::to_string(number));
}

// Looks at direct children only and keeps their order, skipping those without the component. No
// parent gives an empty list.
template <class T> std::vector<engine::Handle<T>> ChildrenWith(engine::Transform* parent) {
    std::vector<engine::Handle<T>> found;
    if (parent == nullptr) {
        return found;
    }
    for (engine::Transform* child : parent->GetChildren()) {
        if (T* component = child->GetGameObject().GetComponent<T>()) {
            found.emplace_back(component);
        }
    }
    return found;
}

} // namespace

// A pet's size depends on the row of its hole: 0.164 in the back row, 0.197 in the middle one and
// the standard scale for any other layer.
float SquishAPombleGameController::PetScale(int sortingLayer) {
    switch (sortingLayer) {
    case MiddleRow:
        return MiddlePetScale;
    case BackRow:
        return BackPetScale;
    default:
        return STD_POMBLE_SCALE;
    }
}

// The run waits for a first press; nothing is counted in the top bar, the level says it all.
void SquishAPombleGameController::Start() {
    FitToScreen();
    minigameName = Name;
    for (engine::RectTransform* holder : {scoreHolder.Get(), candyHolder.Get()}) {
        if (holder != nullptr) {
            holder->GetGameObject().SetActive(false);
        }
    }
    TakeFromPools();
    SetActiveIfAny(timeLeftText, false);
    SetActiveIfAny(finalScoreText, false);
}

// Multiplies the scales as they stand, so a second call would shrink the scene again.
void SquishAPombleGameController::FitToScreen() {
    // The casts matter: as whole numbers 1080 / 1920 would be 0.
    const float aspect =
        static_cast<float>(engine::Screen::Width) / static_cast<float>(engine::Screen::Height);
    if (aspect >= NarrowAspect) {
        return;
    }
    const float fit = aspect / NarrowAspect;
    if (worldTransform != nullptr) {
        worldTransform->SetLocalScale(worldTransform->GetLocalScale() * fit);
    }
    // Reads the pools directly, because pombles and baddies are not filled until TakeFromPools.
    for (engine::Transform* pool : {pomblesPool.Get(), baddiesPool.Get()}) {
        for (const auto& figure : ChildrenWith<SquishAPombleGameMole>(pool)) {
            figure->GetTransform().SetLocalScale(figure->GetTransform().GetLocalScale() * fit);
        }
    }
}

void SquishAPombleGameController::TakeFromPools() {
    positions = ChildrenWith<SquishAPombleGamePosition>(positionsPool);
    pombles = ChildrenWith<SquishAPombleGameMole>(pomblesPool);
    baddies = ChildrenWith<SquishAPombleGameMole>(baddiesPool);
    // The flag given with the controller tells a pet (false) from a baddy (true). Both kinds start
    // out of their holes.
    for (const auto& pomble : pombles) {
        pomble->SetController(*this, false);
        pomble->Deactivate();
    }
    for (const auto& baddy : baddies) {
        baddy->SetController(*this, true);
        baddy->Deactivate();
    }
}

void SquishAPombleGameController::Update() {
    const engine::Input& input = App().GetInput();
    // A press the interface has taken, such as one on a button, neither starts a run nor hits a
    // mole.
    const bool pressed = input.WasPointerPressed() && !input.IsPointerTakenByUi();
    if (!isRunning) {
        // The press that starts the run is used up here and cannot also squish. While the end
        // screen is up, presses start nothing.
        if (pressed && !IsCompleteScreenShown()) {
            StartRun();
        }
        return;
    }
    // Between levels the clock, the spawns and the figures all stand still.
    if (isRestarting) {
        return;
    }
    if (pressed) {
        if (SquishAPombleGameMole* mole = MoleAt(input.GetPointerPosition())) {
            mole->Squished();
            // The squish may have cleared the level; going on would spawn a mole and run the clock
            // during the pause.
            if (!isRunning || isRestarting) {
                return;
            }
        }
    }
    RunFrame();
}

void SquishAPombleGameController::RunFrame() {
    for (const auto* figures : {&pombles, &baddies}) {
        for (const auto& figure : *figures) {
            if (figure != nullptr && figure->IsActive()) {
                figure->DoUpdate();
            }
        }
    }
    // Spawning comes after the figures' updates, so a new mole gets its first update next frame.
    // The countdown comes last, so a game over also removes a mole spawned in this frame.
    timeToNextMole -= App().GetTime().DeltaTime();
    if (timeToNextMole <= 0.0f) {
        SpawnMole();
    }
    CountDown();
}

void SquishAPombleGameController::CountDown() {
    // Checked before the frame's time is taken off, so the run ends one frame after the clock runs
    // out: 0.01 less 0.016 leaves -0.006, and the next frame ends it. A tap in that frame is
    // handled first and can still clear the level.
    if (timeLeft <= 0.0f) {
        timeLeft = 0.0f;
        ShowTime(0);
        GameOver();
        return;
    }
    timeLeft -= App().GetTime().DeltaTime();
    ShowTime(SquishAPombleRules::ShownSeconds(timeLeft));
}

void SquishAPombleGameController::StartRun() {
    // NewLevel adds one, so the run begins at level 1.
    level = 0;
    NewLevel();
}

// Serves the first level and the later ones alike: it sets the count, the clock and the spawn
// delay before the flags let Update run the level.
void SquishAPombleGameController::NewLevel() {
    SetActiveIfAny(timeLeftText, true);
    ++level;
    SetLabel(levelText, WithNumber("squish-level", level));
    remainingPombles = SquishAPombleRules::PetsToSquish(level);
    timeLeft = SquishAPombleRules::defaultLevelTime;
    timeToNextMole = SquishAPombleRules::firstMoleDelay;
    ShowRemaining();
    ShowTime(SquishAPombleRules::ShownSeconds(timeLeft));
    isRunning = true;
    isRestarting = false;
    SetActiveIfAny(instText, false);
}

void SquishAPombleGameController::SpawnMole() {
    if (SquishAPombleGamePosition* hole = FindFreeHole()) {
        engine::Random& random = App().GetRandom();
        const bool pet = random.Value() < SquishAPombleRules::petChance;
        SquishAPombleGameMole* figure = FindFreeFigure(pet ? pombles : baddies);
        if (figure != nullptr) {
            // With every figure of the kind up, the search returns one still in a hole; it must
            // leave that hole before it joins another.
            if (figure->IsActive()) {
                figure->Deactivate();
            }
            // A pet can come up in a different row each time, so its scale is set at every spawn.
            // Baddies keep theirs.
            if (pet) {
                const float scale = PetScale(hole->sortingLayer);
                figure->GetTransform().SetLocalScale({scale, scale, 1.0f});
            }
            hole->AddMole(*figure);
            if (sounds != nullptr) {
                sounds->Pop();
            }
        }
    }
    // The delay is renewed even when no hole or figure was found; otherwise the search would run
    // again every frame.
    const float draw =
        App().GetRandom().Range(SquishAPombleRules::minTimeNextMole, SquishAPombleRules::maxTimeNextMole);
    timeToNextMole = SquishAPombleRules::NextMoleDelay(level, draw);
}

SquishAPombleGamePosition* SquishAPombleGameController::FindFreeHole() const {
    if (positions.empty()) {
        return nullptr;
    }
    engine::Random& random = App().GetRandom();
    for (int attempt = 0; attempt < FindAttempts; ++attempt) {
        // The integer Range leaves out its upper end, so the index stays inside the list.
        SquishAPombleGamePosition* hole = positions[random.Range(0, static_cast<int>(positions.size()))];
        if (hole != nullptr && !hole->IsBeingUsed()) {
            return hole;
        }
    }
    return nullptr;
}

// A figure not in a hole; when every one is up, the first of them.
SquishAPombleGameMole* SquishAPombleGameController::FindFreeFigure(
    const std::vector<engine::Handle<SquishAPombleGameMole>>& figures) const {
    // Taking the front of an empty list at the end would be undefined.
    if (figures.empty()) {
        return nullptr;
    }
    engine::Random& random = App().GetRandom();
    for (int attempt = 0; attempt < FindAttempts; ++attempt) {
        SquishAPombleGameMole* figure = figures[random.Range(0, static_cast<int>(figures.size()))];
        if (figure != nullptr && !figure->IsActive()) {
            return figure;
        }
    }
    return figures.front();
}

// The front-most figure whose part above its hole holds the point.
SquishAPombleGameMole* SquishAPombleGameController::MoleAt(glm::vec2 screenPoint) const {
    if (worldCamera == nullptr) {
        return nullptr;
    }
    SquishAPombleGameMole* found = nullptr;
    int foundOrder = 0;
    for (const auto* figures : {&pombles, &baddies}) {
        for (const auto& figure : *figures) {
            if (figure == nullptr || !figure->IsActive()) {
                continue;
            }
            const auto* picture = figure->GetGameObject().GetComponent<engine::SpriteRenderer>();
            const auto bounds = picture != nullptr ? picture->GetScreenBounds(*worldCamera) : std::nullopt;
            // The hole's height on the screen is the cut: a tap below it falls on the part of the
            // picture still in the hole.
            const float holeY =
                worldCamera->WorldToScreenPoint(figure->GetPosition()->GetTransform().GetPosition()).y;
            if (!bounds || !bounds->Contains(screenPoint) || screenPoint.y < holeY) {
                continue;
            }
            // Pictures may overlap, and the higher sorting order wins: 5 beats 3. On a tie the
            // first found stays, which puts pets before baddies.
            if (found == nullptr || picture->sortingOrder > foundOrder) {
                found = figure;
                foundOrder = picture->sortingOrder;
            }
        }
    }
    return found;
}

void SquishAPombleGameController::MoleSquished(SquishAPombleGameMole& mole) {
    // A squish reported outside a running level must not change the count.
    if (!isRunning || isRestarting) {
        return;
    }
    remainingPombles = SquishAPombleRules::AfterSquish(remainingPombles, mole.IsBaddy());
    ShowRemaining();
    // The effect copies the mole's position, so it is placed before the mole is put away.
    PlayEffectAt(mole);
    if (sounds != nullptr) {
        mole.IsBaddy() ? sounds->Baddy() : sounds->Squish();
    }
    mole.Deactivate();
    if (SquishAPombleRules::IsLevelCleared(remainingPombles)) {
        LevelCleared();
    }
}

void SquishAPombleGameController::PlayEffectAt(const SquishAPombleGameMole& mole) {
    if (squishEffect == nullptr) {
        return;
    }
    squishEffect->GetTransform().SetPosition(mole.GetTransform().GetPosition());
    // Switching it off first makes an effect still showing from the last squish start over.
    squishEffect->SetActive(false);
    squishEffect->SetActive(true);
}

void SquishAPombleGameController::LevelCleared() {
    RemoveAllMoles();
    SetActiveIfAny(timeLeftText, false);
    SetLabel(finalScoreText, AppManager::instance->Localise("squish-well-done"));
    SetActiveIfAny(finalScoreText, true);
    // isRunning stays true through the pause; this flag alone holds Update back and makes
    // MoleSquished ignore further hits.
    isRestarting = true;
    if (sounds != nullptr) {
        sounds->LevelUp();
    }
    // Restart cancels this call by its name, so the two strings must match.
    Invoke("NextLevel", levelClearedPause, [this] {
        SetActiveIfAny(finalScoreText, false);
        SetActiveIfAny(timeLeftText, false);
        NewLevel();
    });
}

void SquishAPombleGameController::RemoveAllMoles() {
    for (const auto* figures : {&pombles, &baddies}) {
        for (const auto& figure : *figures) {
            if (figure != nullptr) {
                figure->Deactivate();
            }
        }
    }
}

void SquishAPombleGameController::GameOver() {
    // The score is the level reached, not the last one cleared: running out of time in level 3
    // scores 3.
    SetScore(level);
    RemoveAllMoles();
    SetActiveIfAny(instText, false);
    SetActiveIfAny(timeLeftText, false);
    SetLabel(finalScoreText,
             AppManager::instance->Localise("squish-game-over") + "\n " + std::to_string(level));
    SetActiveIfAny(finalScoreText, true);
    OpenGameOverScreen();
    isRunning = false;
}

void SquishAPombleGameController::Restart() {
    // A restart during the pause would otherwise be followed by the next level starting by itself.
    CancelInvoke("NextLevel");
    RemoveMiniGameCompleteScreen();
    SetActiveIfAny(finalScoreText, false);
    SetActiveIfAny(instText, true);
    SetActiveIfAny(timeLeftText, false);
    // The level number is left as it is, since StartRun sets it back when the next press comes.
    isRunning = false;
    isRestarting = false;
}

void SquishAPombleGameController::ShowRemaining() {
    // A count below zero is shown as 0.
    SetLabel(remainingText, WithNumber("squish-remaining", remainingPombles > 0 ? remainingPombles : 0));
}

void SquishAPombleGameController::ShowTime(int seconds) {
    SetLabel(timeLeftText, std::to_string(seconds));
}

bool SquishAPombleGameController::IsCompleteScreenShown() const {
    return miniGameCompleteScreen != nullptr && miniGameCompleteScreen->IsActiveInHierarchy();
}

} // namespace game
