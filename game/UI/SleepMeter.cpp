/*
 * Keeps the bedroom in step with the pet's sleep. PutToSleep and WakeUp are mirror images: each
 * sets the local flag, tells the meter manager, and changes the warning, blinds, lamp and animator
 * to match. Dimming comes last, through a delayed call that WakeUp has to cancel. The lamp button
 * and the saved state at start both go through these two methods.
 */
#include "game/UI/SleepMeter.h"

#include "engine/anim/Animator.h"
#include "engine/anim/LegacyAnimation.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "game/Minigame/Sleep/SleepMinigame.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/MeterManager.h"
#include "game/Misc/PlayerDataManager.h"
#include "game/Misc/UISoundsPlayer.h"
#include "game/UI/TutorialManager.h"
#include "game/UI/UIManager.h"
#include "game/Utils/Constants.h"

namespace game {
namespace {

void Show(engine::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

bool IsTutorialCompleted() {
    return AppManager::instance->GetPlayerDataManager().GetIsTutorialCompleted();
}

} // namespace

void SleepMeter::Start() {
    MeterComponent::Start();
    engine::Store& store = App().GetStore();
    if (!store.HasKey(Constants::IS_SLEEPING)) {
        store.SetString(Constants::IS_SLEEPING, "notSleeping");
        return;
    }
    // Going through the full methods at start brings the room's objects in line with the saved
    // state.
    if (_meterManager->IsSleeping()) {
        PutToSleep();
    } else {
        WakeUp();
    }
}

int SleepMeter::GetPercentageValueInternal() const {
    return _meterManager->GetSleepPercentage();
}

void SleepMeter::PutToSleep() {
    // The meters' catch-up may put the pet to bed before this gauge's first frame.
    _meterManager = &AppManager::instance->GetMeterManager();
    isSleeping = true;
    // Switched off before RefreshWarning, so that the refresh already sees that a sleeping pet
    // gives no warning.
    EnableWarningAnimation = false;
    RefreshWarning();
    Show(zzz, true);
    _meterManager->PutToSleep();
    if (blinds != nullptr) {
        if (engine::LegacyAnimation::ClipState* clip = blinds->GetState(BlindsClip)) {
            // WakeUp leaves the clip at speed -1, so closing has to set it forward again.
            clip->SetSpeed(1.0f);
        }
        blinds->Play(BlindsClip);
    }
    Invoke(DimmingCall, DimmingDelaySeconds, [this] { DimTheRoom(); });
    Show(lampIconOff, true);
    Show(lampIcon, false);
    Show(lampLight, false);
    // Until the tutorial is completed, the sleep indicators and the bubble game are left as they
    // are, here and in WakeUp.
    if (IsTutorialCompleted()) {
        ShowSleepIndicators(true);
        EnableBubbleGame(true);
    }
}

void SleepMeter::DimTheRoom() {
    Show(faderSleep, true);
    if (animator != nullptr) {
        // Clears triggers still waiting from an earlier change, so that only the activation is
        // left to act on.
        animator->ResetTrigger(StartWarningTrigger);
        animator->ResetTrigger(DeactivateTrigger);
        animator->SetTrigger(ActivateTrigger);
    }
}

void SleepMeter::WakeUp() {
    _meterManager = &AppManager::instance->GetMeterManager();
    isSleeping = false;
    EnableWarningAnimation = true;
    RefreshWarning();
    Show(zzz, false);
    Show(faderSleep, false);
    _meterManager->WakeUp();
    if (blinds != nullptr) {
        // Shut blinds open from their end; blinds still closing turn back from where they are.
        if (engine::LegacyAnimation::ClipState* clip = blinds->GetState(BlindsClip)) {
            clip->SetSpeed(-1.0f);
        }
        blinds->Play(BlindsClip);
    }
    // Waking within the half second before the dimming, say 0.2 s after bedtime, would otherwise
    // bring the fader back over an awake room.
    CancelInvoke(DimmingCall);
    Show(lampIcon, true);
    Show(lampIconOff, false);
    Show(lampLight, true);
    if (animator != nullptr) {
        // An "Activate" not yet taken would put the gauge back to sleep right after this.
        animator->ResetTrigger(ActivateTrigger);
        animator->SetTrigger(DeactivateTrigger);
    }
    if (IsTutorialCompleted()) {
        ShowSleepIndicators(false);
        EnableBubbleGame(false);
    }
}

// Toggles sleep by the local flag. The music is chosen from the old state, before WakeUp or
// PutToSleep changes it.
void SleepMeter::LampButtonPressed() {
    if (uiManager != nullptr && uiManager->GetTutorialManager() != nullptr) {
        // Pressing the lamp is what this tutorial pointer asks for, so it comes down here.
        uiManager->GetTutorialManager()->DisablePointer(TutorialManager::LampPointer);
    }
    UISoundsPlayer& sounds = AppManager::instance->GetUISoundsPlayer();
    sounds.LampSwitched();
    if (isSleeping) {
        sounds.PlayLivingRoomMusic();
        WakeUp();
    } else {
        sounds.PlaySleepingMusic();
        PutToSleep();
    }
}

void SleepMeter::ShowSleepIndicators(bool shown) {
    for (engine::GameObject* indicator : sleepIndicators) {
        Show(indicator, shown);
    }
}

void SleepMeter::EnableBubbleGame(bool enabled) {
    if (sleepMinigame != nullptr) {
        sleepMinigame->SetEnabled(enabled);
    }
}

// Asks the meter manager rather than the local flag. A sleeping pet gets the wake-up popup, which
// is handed the destination; without a UIManager nothing happens.
void SleepMeter::CheckIfSleeping(const std::string& destination) {
    if (uiManager == nullptr) {
        return;
    }
    if (AppManager::instance->GetMeterManager().IsSleeping()) {
        uiManager->DisplayWakeUpPopUp(destination);
    } else {
        uiManager->SwitchMainScreen(destination);
    }
}

} // namespace game
