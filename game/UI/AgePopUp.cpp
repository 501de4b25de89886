/*
 * Offers a list of birth years, logs the one picked, then hides the pop-up and moves the tutorial
 * on a step.
 */
#include "game/UI/AgePopUp.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Dropdown.h"
#include "game/UI/TutorialManager.h"
#include "game/UI/UIManager.h"

namespace game {

void AgePopUp::Awake() {
    engine::GameObject* home = App().GetSceneManager().FindWithTag(UIManager::Tag);
    uiManager = home != nullptr ? home->GetComponent<UIManager>() : nullptr;
}

void AgePopUp::Start() {
    if (dropdown == nullptr) {
        return;
    }
    dropdown->options.clear();
    for (int offered = 0; offered < YearsOffered; ++offered) {
        // Counting down from 2018, the 101 entries end at 1918.
        dropdown->options.push_back(std::to_string(year - offered));
    }
    dropdown->SetValueWithoutNotify(0);
}

void AgePopUp::OkButtonPressed() {
    // The dropdown's value is an index into the options, so an empty list must not be read.
    if (dropdown != nullptr && !dropdown->options.empty()) {
        App().GetLog().Write("dropdown.value:" +
                             dropdown->options[static_cast<std::size_t>(dropdown->GetValue())]);
    }
    Close();
}

void AgePopUp::Close() {
    if (uiManager != nullptr) {
        // The tutorial is looked up on the screen manager's own object; without it the pop-up just
        // closes.
        if (auto* tutorial = uiManager->GetGameObject().GetComponent<TutorialManager>()) {
            tutorial->NextTutorialStep();
        }
    }
    GetGameObject().SetActive(false);
}

} // namespace game
