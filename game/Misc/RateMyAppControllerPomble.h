#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/platform/RatingController.h"
#include "engine/platform/RatingPromptConstraints.h"
#include "game/Misc/ControllerStateInfo.h"

namespace engine {
class GameObject;
class RatingService;
} // namespace engine

namespace game {

// Decides for the rating service whether to ask the player to rate the game now: the service's
// launch and hour constraints, then the game's own conditions (seven minutes in the game, the home
// shown, the tutorial done). Shows the game's own dialog and remembers the answer: rated (quiet
// until a greater version), declined (never again) or later.
class RateMyAppControllerPomble final : public engine::Component, public engine::RatingController {
public:
    struct ValidatorSettings {
        engine::RatingPromptConstraints InitialPromptConstraints;
        engine::RatingPromptConstraints RepeatPromptConstraints;
    };

    float minTimeInGame = 420.0f;
    std::string requiredSceneName = "scn_master";
    engine::Handle<engine::GameObject> _dialog;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    bool CanShowRateMyApp() override;
    void ShowPrompt() override;
    void DidClickOnOkButton();
    void DidClickOnCancelButton();
    void DidClickOnRemindLaterButton();

    const ControllerStateInfo& GetStateInfo() const { return m_stateInfo; }

private:
    bool CheckConditions();
    void HideDialog(bool putBack);
    void Save() const;
    engine::RatingService* Service() const;

    engine::Handle<engine::GameObject> initialDialogHolder;
    ValidatorSettings m_validatorSettings;
    ControllerStateInfo m_stateInfo;
};

} // namespace game
