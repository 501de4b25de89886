/*
 * Moves a figure up out of a hole and back down, on a clock that each DoUpdate call advances. A
 * hole's AddMole puts the figure under itself and calls ActivateAndSetPosition, which works out
 * the hidden position and restarts the clock. When the clock runs out, Deactivate frees the hole
 * and hides the figure. Holding a hole is what counts as active, so Squished does nothing for a
 * figure without one.
 */
#include "game/Minigame/SquishAPomble/SquishAPombleGameMole.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Minigame/SquishAPomble/SquishAPombleGameController.h"
#include "game/Minigame/SquishAPomble/SquishAPombleGamePosition.h"

namespace game {

void SquishAPombleGameMole::Awake() {
    sr = GetGameObject().GetComponent<engine::SpriteRenderer>();
}

void SquishAPombleGameMole::SetController(SquishAPombleGameController& gameController, bool isBaddy) {
    controller = &gameController;
    baddy = isBaddy;
}

void SquishAPombleGameMole::ActivateAndSetPosition(SquishAPombleGamePosition& hole) {
    position = &hole;
    GetGameObject().SetActive(true);
    const float pictureHeight =
        sr != nullptr ? sr->GetWorldSize().y * GetTransform().GetLocalScale().y : 0.0f;
    // A picture height of 1 gives 0.5 + 0.25 = 0.75, so the figure starts at y -0.75 and rises to
    // 0, the hole's own origin.
    sizeOffsetter = pictureHeight / 2.0f + hiddenMargin;
    targetPos = glm::vec3(0.0f);
    startPos = targetPos - glm::vec3(0.0f, sizeOffsetter, 0.0f);
    GetTransform().SetLocalPosition(startPos);
    if (sr != nullptr) {
        sr->sortingOrder = SquishAPombleGameController::FigureOrder(hole.sortingLayer);
        if (!baddy) {
            sr->sprite = upSprite;
        }
    }
    timeActive = 0.0f;
}

// Up in a fifth of a second, up for 2.8 seconds, down in a fifth; a figure left alone costs
// nothing.
void SquishAPombleGameMole::DoUpdate() {
    // The clock runs in fifths of a second: after 0.1 seconds it reads 0.5, which serves directly
    // as the share of the rise done.
    timeActive += speed * App().GetTime().DeltaTime();
    if (timeActive < riseEnd) {
        GetTransform().SetLocalPosition(startPos + (targetPos - startPos) * timeActive);
    } else if (timeActive <= stayEnd) {
        GetTransform().SetLocalPosition(targetPos);
        if (sr != nullptr && !baddy) {
            sr->sprite = regSprite;
        }
    } else if (timeActive <= sinkEnd) {
        GetTransform().SetLocalPosition(targetPos + (startPos - targetPos) * (timeActive - stayEnd));
    } else {
        Deactivate();
    }
}

float SquishAPombleGameMole::GetRise() const {
    if (!IsActive() || sizeOffsetter <= 0.0f) {
        return 0.0f;
    }
    return std::clamp(1.0f + GetTransform().GetLocalPosition().y / sizeOffsetter, 0.0f, 1.0f);
}

void SquishAPombleGameMole::Squished() {
    if (IsActive() && controller != nullptr) {
        controller->MoleSquished(*this);
    }
}

void SquishAPombleGameMole::Deactivate() {
    // The hole is emptied only if it still holds this figure, so a different figure in it is left
    // alone.
    if (SquishAPombleGamePosition* hole = position; hole != nullptr && hole->GetMole() == this) {
        hole->RemoveMole();
    }
    position = {};
    GetGameObject().SetActive(false);
}

} // namespace game
