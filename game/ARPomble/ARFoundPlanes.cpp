/*
 * Tracks detected planes by handle across hiding, showing and destroying. The caller owns the list
 * and must pass the same one each time, because hidden planes can be reached only through it.
 */
#include "game/ARPomble/ARFoundPlanes.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/PlaneDetection.h"

namespace game {

void ARFoundPlanes::CollectAndHide(engine::SceneManager& scenes, List& hidden) {
    for (engine::GameObject* plane : scenes.FindAllWithTag(engine::PlaneDetection::PlaneTag)) {
        hidden.emplace_back(plane);
        plane->SetActive(false);
    }
}

void ARFoundPlanes::ShowAgain(List& hidden) {
    for (const engine::Handle<engine::GameObject>& plane : hidden) {
        // A plane may have gone while it was hidden; its handle then yields null.
        if (engine::GameObject* object = plane.Get()) {
            object->SetActive(true);
        }
    }
    hidden.clear();
}

// The hidden planes are ours to remove too: a search by tag sees only the shown ones.
void ARFoundPlanes::DestroyAll(engine::SceneManager& scenes, List& hidden) {
    List planes = hidden;
    for (engine::GameObject* shown : scenes.FindAllWithTag(engine::PlaneDetection::PlaneTag)) {
        // A listed plane that has been shown again turns up in both places, and this check keeps
        // it from being destroyed twice.
        if (std::find(planes.begin(), planes.end(), engine::Handle<engine::GameObject>(shown)) ==
            planes.end()) {
            planes.emplace_back(shown);
        }
    }
    for (auto plane = planes.rbegin(); plane != planes.rend(); ++plane) {
        if (engine::GameObject* object = plane->Get()) {
            scenes.Destroy(*object);
        }
    }
    hidden.clear();
}

} // namespace game
