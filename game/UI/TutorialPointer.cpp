/*
 * Swings its object along a sine wave between two local points, timed from the moment it was
 * enabled, so each showing starts from the midpoint.
 */
#include "game/UI/TutorialPointer.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Application.h"
#include "engine/core/Transform.h"

namespace game {

void TutorialPointer::OnEnable() {
    _shownAt = App().GetTime().TotalTime();
}

void TutorialPointer::Update() {
    const double elapsed = App().GetTime().TotalTime() - _shownAt;
    const float t = std::clamp((static_cast<float>(std::sin(speed * elapsed)) + 1.0f) * 0.5f, 0.0f, 1.0f);
    GetTransform().SetLocalPosition(pos1 + (pos2 - pos1) * t);
}

} // namespace game
