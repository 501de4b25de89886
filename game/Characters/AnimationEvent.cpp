/*
 * Passes the tongue events of an animation clip on to the pet, which is looked up once, in Start,
 * on the direct parent. Without a pet there, the events are only logged.
 */
#include "game/Characters/AnimationEvent.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "game/Characters/PombleWibbet.h"

namespace game {

void AnimationEvent::Start() {
    const engine::Transform* parent = GetTransform().GetParent();
    pombleWibbet = parent != nullptr ? parent->GetGameObject().GetComponent<PombleWibbet>() : nullptr;
}

// Other event names are ignored, so clips can fire events that mean nothing here.
void AnimationEvent::OnAnimationEvent(std::string_view eventName) {
    if (eventName == "TongueOut") {
        TongueOut();
    } else if (eventName == "TongueIn") {
        TongueIn();
    }
}

void AnimationEvent::TongueOut() {
    App().GetLog().Write("AnimationEvent - TongueOut");
    if (pombleWibbet != nullptr) {
        pombleWibbet->ShowTongue(true);
    }
}

void AnimationEvent::TongueIn() {
    App().GetLog().Write("AnimationEvent - TongueIn");
    if (pombleWibbet != nullptr) {
        pombleWibbet->ShowTongue(false);
    }
}

} // namespace game
