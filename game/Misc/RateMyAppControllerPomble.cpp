/*
 * Decides when to ask the player for a rating, shows the dialog and records the answer. Awake
 * restores the saved state and counts the launch, and Start registers this controller with the
 * rating service. CanShowRateMyApp checks the state and the service's limits, and when it returns
 * true it has already booked the prompt as shown, so ShowPrompt should follow. The three button
 * handlers then close the dialog, and what they save or leave alone governs later prompts.
 */
#include "game/Misc/RateMyAppControllerPomble.h"

#include <optional>

#include "engine/app/Application.h"
#include "engine/clock/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/platform/RatingService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/PlayerDataManager.h"
#include "game/Misc/UISoundsPlayer.h"
#include "game/Utils/Constants.h"

namespace game {
namespace {

constexpr std::int64_t SecondsPerHour = 3600;

std::int64_t NowUtc() {
    return engine::Application::Current().GetClock().NowUnixSeconds();
}

// Written with offset 0, so the text holds UTC; CheckConditions reads it back with SecondsAsIfUtc,
// and the two must stay in step.
std::string UtcText(std::int64_t unixSeconds) {
    return engine::DateTime::FromUnixSeconds(unixSeconds, 0).ToText();
}

} // namespace

// May be null, which is why each caller tests it first.
engine::RatingService* RateMyAppControllerPomble::Service() const {
    return App().GetSystem<engine::RatingService>();
}

void RateMyAppControllerPomble::Awake() {
    engine::RatingService* service = Service();
    if (service != nullptr) {
        m_validatorSettings = {service->GetInitialPromptConstraints(), service->GetRepeatPromptConstraints()};
    }
    const std::string stored = App().GetStore().GetString(Constants::RMA_STATE);
    // If the text cannot be read, the default state stays in place and is written back by the Save
    // below, replacing the unreadable one.
    if (std::optional<ControllerStateInfo> state = ControllerStateInfo::FromJson(stored)) {
        m_stateInfo = *state;
    } else {
        App().GetLog().Warn("[RateMyApp] cannot read rma_state; the prompt starts afresh");
    }
    // Where there is a service, it decides whether this Awake counts as a launch; without one,
    // each Awake counts.
    if (service == nullptr || service->TakeLaunch()) {
        ++m_stateInfo.m_appLaunchCount;
    }
    Save();
}

void RateMyAppControllerPomble::Start() {
    if (engine::RatingService* service = Service()) {
        service->SetController(this);
    }
}

void RateMyAppControllerPomble::OnDestroy() {
    engine::RatingService* service = Service();
    // Another controller may have registered since; only this one's own registration is withdrawn.
    if (service != nullptr && service->GetController() == this) {
        service->SetController(nullptr);
    }
}

void RateMyAppControllerPomble::Save() const {
    App().GetStore().SetString(Constants::RMA_STATE, m_stateInfo.ToJson());
}

// Not a plain query: a true result has already moved the date, raised the prompt count and saved
// both. Asking twice for one dialog would use up two prompts.
bool RateMyAppControllerPomble::CanShowRateMyApp() {
    // Cancel clears this flag in the saved state, so the refusal also holds after a restart.
    if (!m_stateInfo.m_isActive) {
        return false;
    }
    // A minimum of -1 in both sets of limits turns the prompt off; -1 in just one of them does
    // not.
    if (m_validatorSettings.InitialPromptConstraints.MinLaunches == -1 &&
        m_validatorSettings.RepeatPromptConstraints.MinLaunches == -1) {
        return false;
    }
    if (!m_stateInfo.m_versionLastRated.empty() && !(App().GetVersion() > m_stateInfo.m_versionLastRated)) {
        return false;
    }
    return CheckConditions();
}

bool RateMyAppControllerPomble::CheckConditions() {
    const std::int64_t now = NowUtc();
    // An empty date and an unreadable one are treated alike: the waiting time begins anew from
    // now.
    const std::optional<engine::DateTime> lastShown = engine::DateTime::Parse(m_stateInfo.m_promptLastShown);
    if (!lastShown) {
        // The first check only starts the clock.
        m_stateInfo.m_promptLastShown = UtcText(now);
        Save();
        return false;
    }
    if (App().GetTime().UnscaledTotalTime() < minTimeInGame) {
        return false;
    }
    // The first prompt has limits of its own; from the second on, the repeat limits apply.
    const engine::RatingPromptConstraints& constraints = m_stateInfo.m_promptCount == 0
                                                             ? m_validatorSettings.InitialPromptConstraints
                                                             : m_validatorSettings.RepeatPromptConstraints;
    // The launch count must exceed the minimum: with MinLaunches 5, the fifth launch is still
    // refused and the sixth passes.
    if (constraints.MinLaunches >= m_stateInfo.m_appLaunchCount) {
        return false;
    }
    // The division drops the started hour: 7199 s counts as 1 hour and fails a MinHours of 2,
    // while 7200 s passes.
    if ((now - lastShown->SecondsAsIfUtc()) / SecondsPerHour < constraints.MinHours) {
        return false;
    }
    App().GetLog().Write("Current " + UtcText(now) + " | Last  " + m_stateInfo.m_promptLastShown);
    // Tested before anything is written, so being in the wrong scene or still in the tutorial uses
    // up no prompt and a later call can succeed.
    if (App().GetSceneManager().GetActiveSceneName() != requiredSceneName ||
        !AppManager::instance->GetPlayerDataManager().GetIsTutorialCompleted()) {
        return false;
    }
    m_stateInfo.m_promptLastShown = UtcText(now);
    ++m_stateInfo.m_promptCount;
    Save();
    return true;
}

// The dialog covers the whole of the top canvas, over every other screen.
void RateMyAppControllerPomble::ShowPrompt() {
    if (_dialog == nullptr) {
        return;
    }
    engine::Transform& dialog = _dialog->GetTransform();
    // Must be read before the dialog moves to the canvas, as HideDialog needs the old parent to
    // put it back.
    initialDialogHolder = dialog.GetParent() != nullptr ? &dialog.GetParent()->GetGameObject() : nullptr;
    auto* rect = _dialog->GetComponent<engine::RectTransform>();
    if (engine::Canvas* canvas = rect != nullptr ? rect->GetCanvas() : nullptr) {
        dialog.SetParent(&canvas->GetGameObject().GetTransform(), false);
        // The last sibling is drawn on top. The count is taken after the move and so includes the
        // dialog: with 5 children it goes to index 4.
        dialog.SetSiblingIndex(static_cast<int>(dialog.GetParent()->GetChildCount()) - 1);
    }
    if (rect != nullptr) {
        // Anchors at opposite corners with no extra size make the dialog fill its parent. They are
        // relative to the parent, so this follows the move.
        rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
        rect->SetAnchoredPosition({0.0f, 0.0f});
    }
    dialog.SetLocalScale({1.0f, 1.0f, 1.0f});
    AppManager::instance->GetUISoundsPlayer().PopUpOpened();
    _dialog->SetActive(true);
}

void RateMyAppControllerPomble::HideDialog(bool putBack) {
    if (_dialog == nullptr) {
        return;
    }
    _dialog->SetActive(false);
    if (putBack && initialDialogHolder != nullptr) {
        _dialog->GetTransform().SetParent(&initialDialogHolder->GetTransform(), false);
    }
}

void RateMyAppControllerPomble::DidClickOnOkButton() {
    HideDialog(false);
    if (engine::RatingService* service = Service()) {
        service->RequestReview();
    }
    // Recorded as soon as the player agrees, whatever comes of the request, since no result is
    // read from it.
    m_stateInfo.m_versionLastRated = App().GetVersion();
    Save();
}

void RateMyAppControllerPomble::DidClickOnCancelButton() {
    HideDialog(true);
    m_stateInfo.m_isActive = false;
    Save();
}

void RateMyAppControllerPomble::DidClickOnRemindLaterButton() {
    // Nothing needs saving: CheckConditions stored the date and count when it allowed this prompt,
    // so the next one waits for the repeat limits, counted from then.
    HideDialog(true);
}

} // namespace game
