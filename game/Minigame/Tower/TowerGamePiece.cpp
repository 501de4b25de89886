/*
 * Takes one pooled block through its life: SetUp parks it under its pool with a base height,
 * Activate gives it a look and a starting place on the tower, and Reset strips it for the next
 * use. Activate reads baseHeight and minY, so both must be set before it.
 */
#include "game/Minigame/Tower/TowerGamePiece.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/random/Random.h"
#include "game/Minigame/Tower/TowerBlockPicture.h"
#include "game/Minigame/Tower/TowerStack.h"

namespace game {

void TowerGamePiece::SetUp(engine::Transform& t, float bh) {
    GetTransform().SetParent(&t, false);
    baseHeight = bh;
    beingShown = false;
}

void TowerGamePiece::Reset() {
    if (child) {
        child->SetLocalPosition(glm::vec3(0.0f));
    }
    engine::GameObject& object = GetGameObject();
    engine::SceneManager& scenes = object.GetSceneManager();
    // The collider goes only along with a body, so a block that has no body keeps whatever
    // collider it has.
    if (auto* body = object.GetComponent<engine::Rigidbody2D>()) {
        body->SetVelocity(glm::vec2(0.0f));
        body->SetAngularVelocity(0.0f);
        scenes.Destroy(*body);
        if (auto* collider = object.GetComponent<engine::Collider2D>()) {
            scenes.Destroy(*collider);
        }
    }
    GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (sr) {
        sr->Remove();
    }
    moving = false;
    beingShown = false;
    object.SetActive(false);
}

int TowerGamePiece::Activate(int n, engine::Transform& t, float minX, float maxX,
                             const glm::vec2& lastPieceSRSize, int cantBeSpriteRenderer) {
    GetGameObject().SetActive(true);
    beingShown = true;
    moving = true;
    pieceNumber = n;
    int look = Random().Range(0, TowerBlockPicture::lookCount);
    // Draws again until the look differs from the excluded one; -1 excludes none, as draws start
    // at 0.
    while (look == cantBeSpriteRenderer) {
        look = Random().Range(0, TowerBlockPicture::lookCount);
    }
    sr->Show(look, lastPieceSRSize, sortingOrder);
    GetTransform().SetParent(&t, false);
    GetTransform().SetLocalScale(glm::vec3(TowerStack::pieceScale));
    child->SetLocalScale(glm::vec3(1.0f));
    height = lastPieceSRSize.y * TowerStack::pieceScale;
    // Block 0 starts one block height above minY + baseHeight: with minY -5, baseHeight 2 and
    // height 1 it stands at -2, and block 1 at -1.
    startingY = minY + baseHeight + height * static_cast<float>(n + 1);
    GetTransform().SetLocalPosition({Random().Range(minX, maxX), startingY, 0.0f});
    return look;
}

bool TowerGamePiece::BeingShown() const {
    return (sr && sr->HasPicture()) || beingShown;
}

engine::Random& TowerGamePiece::Random() const {
    return App().GetRandom();
}

} // namespace game
