/*
 * Runs a game of throwing tacos at a basket through wind, one toss at a time. A press begins the
 * run; StartNewToss then asks the stock whether to repeat the taco, deal the next or end the run,
 * and draws new wind. While the current taco is kinematic, Update reads a swipe to throw it;
 * otherwise it guides the flight. The score feeds back into the wind, so it has to be set before a
 * toss starts.
 */
#include "game/Minigame/TacoToss/TacoTossGameController.h"

#include <algorithm>
#include <string>

#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld3D.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Minigame/TacoToss/TacoTossGameTaco.h"
#include "game/Minigame/TacoToss/TacoTossThrow.h"
#include "game/Minigame/TacoToss/TacoTossWind.h"
#include "game/Misc/AnalyticsManager.h"
#include "game/Misc/AppManager.h"

namespace game {
namespace {

// A missing screen counts as closed, and so does one whose parent is inactive.
bool IsShown(const engine::GameObject* object) {
    return object != nullptr && object->IsActiveInHierarchy();
}

// The pitch is drawn anew for each play, so that repeats of the same clip vary.
void PlayAtPitch(engine::AudioSource* source, float low, float high) {
    if (source != nullptr) {
        source->SetPitch(source->App().GetRandom().Range(low, high));
        source->Play();
    }
}

} // namespace

void TacoTossGameController::Start() {
    StartMinigame(Name);
    PlaceLeaves();
    if (AppManager::instance != nullptr) {
        AppManager::instance->GetAnalyticsManager().ReportMinigamePlayed(Name);
    }
    if (tacoPool != nullptr) {
        for (engine::Transform* child : tacoPool->GetTransform().GetChildren()) {
            if (auto* taco = child->GetGameObject().GetComponent<TacoTossGameTaco>()) {
                taco->SetControllerAndInit(*this);
                tacosArray.emplace_back(taco);
            }
        }
    }
    // Made after the pool has been gathered, because the stock's size must match tacosArray: its
    // current number is used as an index into that array.
    tacosList.emplace(static_cast<int>(tacosArray.size()));
    SetInstructionShown(true);
}

void TacoTossGameController::PlaceLeaves() {
    // Scales the edge with the screen's shape: at 1080 by 1920 the leaves sit at 0.5625 of
    // LeafEdge to either side. Both sizes are cast first, since whole-number division would give 0
    // on a portrait screen.
    const float edge =
        LeafEdge * static_cast<float>(engine::Screen::Width) / static_cast<float>(engine::Screen::Height);
    const auto place = [](engine::ParticleSystem* leaves, float x) {
        if (leaves != nullptr) {
            const glm::vec3 position = leaves->GetTransform().GetPosition();
            leaves->GetTransform().SetPosition({x, position.y, position.z});
        }
    };
    place(leavesPSLeft, -edge);
    place(leavesPSRight, edge);
}

void TacoTossGameController::Update() {
    if (!isRunning) {
        const engine::Input& input = App().GetInput();
        if (!IsAnyScreenOpen() && input.WasPointerPressed() && !input.IsPointerTakenByUi()) {
            BeginRun();
        }
        // Leaving here keeps the press that begins a run from also being read as a swipe in the
        // same frame.
        return;
    }
    TurnPinwheel(App().GetTime().DeltaTime());
    TacoTossGameTaco* taco = GetCurrentTaco();
    if (taco == nullptr) {
        return;
    }
    if (!taco->IsKinematic()) {
        GuideFlight(*taco);
    } else {
        ReadSwipe(*taco);
    }
}

bool TacoTossGameController::IsAnyScreenOpen() const {
    return IsShown(miniGameCompleteScreen) || IsShown(keepPlayingScreen) || IsShown(quitScreen);
}

// The score is zeroed before the first toss, since that toss draws its wind from it.
void TacoTossGameController::BeginRun() {
    SetInstructionShown(false);
    isRunning = true;
    SetScore(0);
    SetCones(0);
    ResetTacos();
    StartNewToss();
}

void TacoTossGameController::ResetTacos() {
    if (tacosList) {
        tacosList->Refill();
    }
    // With no current taco, the next StartNewToss reports no score to the stock and has no used
    // taco to send to the back.
    currentTaco = nullptr;
    for (TacoTossGameTaco* taco : tacosArray) {
        if (taco != nullptr) {
            taco->Reset();
        }
    }
}

TacoTossGameTaco* TacoTossGameController::GetCurrentTaco() const {
    return currentTaco;
}

void TacoTossGameController::StartNewToss() {
    if (!tacosList) {
        return;
    }
    TacoTossGameTaco* taco = currentTaco;
    switch (tacosList->NextToss(taco != nullptr && taco->HasScored())) {
    case TacoTossStock::Toss::GameOver:
        // The run ends here without drawing new wind; the other two cases go on to it with a taco
        // ready to throw.
        GameOver();
        return;
    case TacoTossStock::Toss::SameTacoAgain:
        taco->Reset();
        taco->Show();
        break;
    case TacoTossStock::Toss::NextTaco:
        TakeNextTaco();
        break;
    }
    BlowWind();
    PlayWindSound();
    ShowWind();
}

// The used taco stays where it fell, behind the new one.
void TacoTossGameController::TakeNextTaco() {
    if (TacoTossGameTaco* used = currentTaco) {
        used->ToBottomSortingOrder();
    }
    const int next = tacosList->GetCurrent();
    // A number outside the array leaves no current taco, and Update then neither reads swipes nor
    // guides a flight.
    currentTaco = next >= 0 && next < static_cast<int>(tacosArray.size()) ? tacosArray[next] : nullptr;
    if (TacoTossGameTaco* taco = currentTaco) {
        taco->Show();
        taco->ToTopSortingOrder();
    }
    if (tacosText != nullptr) {
        tacosText->SetText(std::to_string(tacosList->GetSpareCount()));
    }
}

void TacoTossGameController::BlowWind() {
    const float range = TacoTossWind::RangeForScore(score);
    windForce = TacoTossWind::Draw(score, App().GetRandom());
    // Set before the SetLeaves calls, which read windZone for the sideways pull on the leaves.
    windZone = windForce * TacoTossWind::EffectsShare;
    targetLeavesPSRate = TacoTossWind::LeafRate(windForce, range);
    SetLeaves(leavesPSLeft, targetLeavesPSRate);
    SetLeaves(leavesPSRight, targetLeavesPSRate);
}

void TacoTossGameController::SetLeaves(engine::ParticleSystem* leaves, float rate) const {
    if (leaves != nullptr) {
        leaves->rate = rate;
        leaves->lifetime = TacoTossWind::LeafLifetime(rate);
        leaves->gravity.x = windZone;
    }
}

void TacoTossGameController::PlayWindSound() {
    if (windAS.empty() || windClips.empty()) {
        return;
    }
    // Takes the first source that is not playing, so a gust still sounding is not cut off. If none
    // is idle, the first source is reused.
    const auto idle = std::find_if(windAS.begin(), windAS.end(), [](engine::AudioSource* source) {
        return source != nullptr && !source->IsPlaying();
    });
    engine::AudioSource* source = idle != windAS.end() ? *idle : windAS.front();
    if (source == nullptr) {
        return;
    }
    engine::Random& random = App().GetRandom();
    source->SetClip(windClips[static_cast<std::size_t>(random.Range(0, static_cast<int>(windClips.size())))]);
    PlayAtPitch(source, WindPitchLow, WindPitchHigh);
}

void TacoTossGameController::ShowWind() {
    if (windMeterTxt != nullptr) {
        windMeterTxt->SetText(std::to_string(TacoTossWind::MeterReading(windForce)));
    }
    pinwheelTargetSpeed = windForce * PinwheelSpinPerWind * App().GetTime().DeltaTime();
    if (windMeterImg != nullptr) {
        windMeterImg->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, TacoTossWind::ArrowAngle(windForce)});
    }
    if (basketBottom != nullptr) {
        // Puts the basket's front behind the taco again for the new toss; GuideFlight brings it
        // forward during the flight.
        basketBottom->sortingOrder = BasketFrontBelowTaco;
    }
}

// Closes a share of the gap to the target speed each frame: a product of 0.1 covers a tenth of
// what is left. The cap at 1 makes a long frame land on the target instead of overshooting it.
void TacoTossGameController::TurnPinwheel(float deltaTime) {
    pinwheelCurrentSpeed +=
        (pinwheelTargetSpeed - pinwheelCurrentSpeed) * std::min(PinwheelCatchUp * deltaTime, 1.0f);
    if (pinwheelTop != nullptr) {
        pinwheelTop->Rotate({0.0f, 0.0f, pinwheelCurrentSpeed});
    }
}

// Once the taco rises past the rim's height it comes down behind the basket's front.
void TacoTossGameController::GuideFlight(TacoTossGameTaco& taco) {
    // Checking the current order makes the switch happen once a toss, so the front stays over the
    // taco when it drops below zero again.
    if (basketBottom != nullptr && basketBottom->sortingOrder == BasketFrontBelowTaco &&
        taco.GetTransform().GetPosition().y > 0.0f) {
        basketBottom->sortingOrder = BasketFrontOverTaco;
    }
    if (taco.InPlay()) {
        // The wind is a sideways force added on each frame in play, so its sign sets which way the
        // taco drifts.
        taco.AddForce({windForce, 0.0f, 0.0f});
    }
}

// A swipe spans several frames, so its start is kept in members until the touch ends. Only the
// first touch is read, and a pointer taken by the UI is ignored.
void TacoTossGameController::ReadSwipe(TacoTossGameTaco& taco) {
    const engine::Input& input = App().GetInput();
    if (input.GetTouchCount() == 0 || input.IsPointerTakenByUi()) {
        return;
    }
    const engine::Touch& touch = input.GetTouch(0);
    if (touch.phase == engine::TouchPhase::Began) {
        const engine::Camera* camera = engine::Camera::Main();
        if (camera == nullptr) {
            return;
        }
        const auto hit = engine::PhysicsWorld3D::For(App()).Raycast(
            camera->ScreenPointToRay(touch.position), engine::PhysicsWorld3D::MaxRayDistance,
            engine::LayerMask::DefaultRaycastLayers, false);
        // The start is recorded only when the ray from the touch hits something tagged as a taco,
        // so a touch beginning elsewhere records nothing.
        if (hit && hit->GetGameObject().GetTag() == TacoTossGameTaco::Tag) {
            touchTimeStart = static_cast<float>(App().GetTime().TotalTime());
            startPos = touch.position;
        }
    } else if (touch.phase == engine::TouchPhase::Ended && IsSwiping()) {
        endPos = touch.position;
        Throw(taco);
    }
}

void TacoTossGameController::Throw(TacoTossGameTaco& taco) {
    touchTimeStart = 0.0f;
    // The offset runs from start to end in screen units: (500, 300) to (520, 900) gives (20, 600).
    // The force is worked out from this offset alone, not from how long the swipe took.
    direction = endPos - startPos;
    taco.AddForce(TacoTossThrow::ForceFor(direction));
    // The throw shares the basket sound's pitch range, so changing those limits alters both.
    PlayAtPitch(throwAS, BasketPitchLow, BasketPitchHigh);
}

void TacoTossGameController::PlayBasketAS() {
    PlayAtPitch(basketAS, BasketPitchLow, BasketPitchHigh);
}

void TacoTossGameController::Hit() {
    SetScore(score + 1);
    // Cones equal the score, so a third basket makes both 3.
    SetCones(score);
    if (scoreAS != nullptr) {
        scoreAS->Play();
    }
    if (scoreEffect != nullptr) {
        // Switched off and on again so that the effect is activated afresh even if it is still
        // showing from the last basket.
        scoreEffect->SetActive(false);
        scoreEffect->SetActive(true);
    }
}

// Once isRunning is false, Update waits for a press to begin a run, but an open screen holds that
// press back, so the choice on the keep-playing screen comes first.
void TacoTossGameController::GameOver() {
    SetCones(score);
    SetInstructionShown(false);
    isRunning = false;
    OpenKeepPlayingScreen();
}

// Refills the stock and starts a toss at once, without waiting for a press. The score is left as
// it is, so KeepPlaying carries on from it and the wind stays matched to it.
void TacoTossGameController::BackToPlay() {
    ResetTacos();
    StartNewToss();
    SetInstructionShown(false);
    isRunning = true;
    touchTimeStart = 0.0f;
}

void TacoTossGameController::KeepPlaying() {
    BackToPlay();
    MiniGameController::KeepPlaying();
}

void TacoTossGameController::Restart() {
    // Zeroed before BackToPlay, or the first toss of the new run would draw its wind from the old
    // score.
    SetScore(0);
    SetCones(0);
    BackToPlay();
    MiniGameController::Restart();
}

void TacoTossGameController::SetInstructionShown(bool shown) {
    if (instText != nullptr) {
        instText->GetGameObject().SetActive(shown);
    }
}

} // namespace game
