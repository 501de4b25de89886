/*
 * Follows the blinds clip each frame and lays the slats out again when its amount has changed. The
 * shown amount starts at -1, so the first frame lays them out even for a clip at 0.
 */
#include "game/Minigame/Sleep/BlindSlats.h"

#include <cmath>

#include "engine/anim/LegacyAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/UI/SleepMeter.h"

namespace game {

// Runs after the clip has advanced this frame: the legacy animation is added to the object first.
void BlindSlats::LateUpdate() {
    const engine::LegacyAnimation::ClipState* clip = ShutClip();
    const float closed = clip != nullptr ? clip->GetNormalizedTime() : 0.0f;
    if (closed != _shownAmount) {
        Layout(closed);
    }
}

const engine::LegacyAnimation::ClipState* BlindSlats::ShutClip() {
    engine::LegacyAnimation* animation = blinds;
    if (animation == nullptr) {
        return nullptr;
    }
    // A clip that was not found is looked up again on the next call.
    if (_clip == nullptr || blinds != _clipFoundIn) {
        _clipFoundIn = blinds;
        _clip = animation->GetState(SleepMeter::BlindsClip);
    }
    return _clip;
}

void BlindSlats::Layout(float closedAmount) {
    _shownAmount = closedAmount;
    const bool shown = closedAmount > 0.0f;
    for (std::size_t i = 0; i < slats.size(); ++i) {
        engine::Transform& slat = *slats[i];
        slat.GetGameObject().SetActive(shown);
        // Half shut (0.5), slat 2 sits one full step from the rail at half its height, so the
        // slats keep meeting as they open.
        slat.SetLocalPosition(railPosition + slatStep * (static_cast<float>(i) * closedAmount));
        slat.SetLocalScale({slatScale.x, slatScale.y * closedAmount, slatScale.z});
    }
}

} // namespace game
