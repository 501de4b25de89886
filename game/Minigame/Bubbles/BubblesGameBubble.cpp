/*
 * Moves one pooled bubble through its roles as grid bubble, shot and falling effect. Set puts it
 * at rest, LaunchBubble makes Update fly it along the controller's shot path, and Explode hands it
 * to the physics body until its time runs out. When a flight or a fall ends, the bubble reports to
 * its controller, which puts it back in the pool.
 */
#include "game/Minigame/Bubbles/BubblesGameBubble.h"

#include <cassert>
#include <string>

#include <glm/geometric.hpp>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Minigame/Bubbles/BubblesEffects.h"
#include "game/Minigame/Bubbles/BubblesFlight.h"
#include "game/Minigame/Bubbles/BubblesGameController.h"

namespace game {
namespace {

constexpr const char* LoadedName = "currentBubble";
constexpr const char* FallingName = "fallingBubble";
// The burst grows to this much of its starting size before it goes.
constexpr float PopBurstGrowth = 0.6f;

// Row 2, column 5 gives "Bubble_2_5".
std::string CellName(const int row, const int column) {
    return "Bubble_" + std::to_string(row) + "_" + std::to_string(column);
}

} // namespace

// Clears whatever the bubble's last use left behind: flight flags, physics, burst and rotation. A
// bubble outside the grid keeps its position, so the caller has to place it.
void BubblesGameBubble::Set(BubblesGameController& controller, const int column, const int row,
                            const int type, const bool activate) {
    bc = &controller;
    timeToDisable = 0.0f;
    sr->sortingOrder = GridSortingOrder;
    exploded = false;
    launched = false;
    launchedAndCollided = false;
    travellingDirection = glm::vec2(0.0f);
    StopBody();
    HidePopBurst();
    GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    Column = column;
    Row = row;
    // The column alone decides whether this is a grid bubble; a negative one also gives it the
    // loaded shot's name.
    PartOfGrid = column >= 0;
    GetGameObject().SetName(PartOfGrid ? CellName(row, column) : LoadedName);
    if (PartOfGrid) {
        const glm::vec2 cell = controller.GetLayout().LocalCellPosition({row, column});
        GetTransform().SetLocalPosition({cell, 0.0f});
    }
    // The random range excludes its upper bound, so the drawn type is a valid index into
    // possibleSprites.
    SetBubbleType(type < 0 ? App().GetRandom().Range(0, static_cast<int>(possibleSprites.size())) : type);
    GetGameObject().SetActive(activate);
}

void BubblesGameBubble::LaunchBubble(const glm::vec2 direction) {
    // Fly normalises this direction, which a zero vector would turn into NaN.
    assert(glm::length(direction) > 0.0f);
    travellingDirection = direction;
    launched = true;
}

const std::string& BubblesGameBubble::GetBubbleSprite() const {
    return possibleSprites[static_cast<std::size_t>(Type)];
}

void BubblesGameBubble::SetBubbleType(const int t) {
    assert(t >= 0 && t < static_cast<int>(possibleSprites.size()));
    Type = t;
    sr->sprite = GetBubbleSprite();
}

// Sets the controller itself, since a pooled bubble can become an effect without a Set before it,
// and Fall needs bc. ShowPopBurst has to come after this call, because the burst is hidden here.
void BubblesGameBubble::Explode(BubblesGameController& controller, const int type, const glm::vec3 position) {
    bc = &controller;
    HidePopBurst();
    GetGameObject().SetName(FallingName);
    SetBubbleType(type);
    sr->sortingOrder = FallingSortingOrder;
    PartOfGrid = false;
    Column = -1;
    Row = -1;
    launched = false;
    launchedAndCollided = false;
    GetTransform().SetPosition(position);
    GetGameObject().SetActive(true);
    rb->SetEnabled(true);
    rb->SetVelocity(glm::vec2(0.0f));
    rb->SetAngularVelocity(0.0f);
    rb->SetBodyType(engine::Rigidbody2D::BodyType::Dynamic);
    rb->SetGravityScale(FallingGravityScale);
    rb->AddForce(BubblesEffects::FallingPush(App().GetRandom()));
    // Stays true after the effect is back in the pool, until the next Set. Whoever looks for
    // falling bubbles must also check that the object is active.
    exploded = true;
    timeToDisable = FallingSeconds;
}

void BubblesGameBubble::ShowPopBurst() {
    _popBurstTime = PopBurstSeconds;
    popBurst->GetTransform().SetLocalScale(glm::vec3(1.0f));
    popBurst->SetActive(true);
}

// The burst has its own timer and runs beside the fall, so a popped bubble flashes while it drops.
void BubblesGameBubble::Update() {
    const float deltaTime = App().GetTime().DeltaTime();
    if (_popBurstTime > 0.0f) {
        FadePopBurst(deltaTime);
    }
    if (launched && !launchedAndCollided) {
        Fly(deltaTime);
    } else if (exploded) {
        Fall(deltaTime);
    }
}

// Moves the shot by one frame in local coordinates, the frame of the shot path, and keeps its z.
// At speed 10 a frame of 0.02 s covers 0.2 units.
void BubblesGameBubble::Fly(const float deltaTime) {
    BubblesGameController& controller = *bc;
    engine::Transform& transform = GetTransform();
    const float z = transform.GetLocalPosition().z;
    BubblesFlight flight{glm::vec2(transform.GetLocalPosition()), glm::normalize(travellingDirection)};
    const BubblesContact contact =
        controller.GetShotPath().Advance(flight, speed * deltaTime, controller.GetGrid());
    transform.SetLocalPosition({flight.position, z});
    // The path may have changed the heading; the old length is put back, though it has no effect
    // on the speed.
    travellingDirection = flight.heading * glm::length(travellingDirection);
    if (contact.kind == BubblesContact::Kind::None) {
        return;
    }
    // Set before the controller is told, so that Update does not fly this bubble again. launched
    // stays true until the next Set.
    launchedAndCollided = true;
    BubblesGameBubble* hit =
        contact.kind == BubblesContact::Kind::Bubble ? controller.GetGridBubble(contact.cell) : nullptr;
    // A null hit tells the controller that the top wall stopped the shot.
    controller.AddBubble(*this, hit);
}

void BubblesGameBubble::Fall(const float deltaTime) {
    timeToDisable -= deltaTime;
    if (timeToDisable <= 0.0f) {
        // The controller deactivates the object and makes it available for another use.
        bc->AddInactiveBubble(*this);
    }
}

void BubblesGameBubble::FadePopBurst(const float deltaTime) {
    _popBurstTime -= deltaTime;
    if (_popBurstTime <= 0.0f) {
        popBurst->SetActive(false);
        return;
    }
    // Grows from 1 to 1.6 as the time runs down: with 0.125 s of 0.25 s left the scale is 1.3.
    const float grown = 1.0f + PopBurstGrowth * (1.0f - _popBurstTime / PopBurstSeconds);
    popBurst->GetTransform().SetLocalScale(glm::vec3(grown));
}

void BubblesGameBubble::StopBody() {
    // Only a falling effect is left to the physics world; everything else is moved by code.
    rb->SetVelocity(glm::vec2(0.0f));
    rb->SetAngularVelocity(0.0f);
    rb->SetEnabled(false);
}

void BubblesGameBubble::HidePopBurst() {
    _popBurstTime = 0.0f;
    popBurst->SetActive(false);
}

} // namespace game
