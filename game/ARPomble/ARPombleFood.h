#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/CollisionListener.h"
#include "game/Characters/PombleState.h"

namespace engine {
class GameObject;
class Rigidbody;
class Transform;
} // namespace engine

namespace game {

class ARPombleFoodController;
class PombleWibbet;

// A food item of the AR feeding game: it waits in the holder, flies when thrown, and comes back
// to the holder when it reaches the pet's mouth or after a while.
class ARPombleFood final : public engine::Component, public engine::CollisionListener {
public:
    static constexpr const char* Tag = "Food";
    static constexpr int Layer = 8;
    static constexpr const char* MouthTag = "MouthCollider";
    static constexpr float SecondsInTheWorld = 3.0f;
    static constexpr float SecondsAfterEating = 1.0f;

    engine::Handle<ARPombleFoodController> aRPombleFoodController;
    float killTimer = 0.0f;
    glm::vec3 resetPos{0.0f};
    engine::Handle<engine::Transform> foodHolder;
    engine::Handle<engine::Rigidbody> rigidBody;
    bool isInWorld = false;
    engine::Handle<PombleWibbet> pomble;

    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

    void Throw(ARPombleFoodController& controller, const glm::vec3& resetPosition, engine::Transform& holder,
               glm::vec3 direction, PombleWibbet* pet);
    void GetEaten();
    bool GetIsInWorld() const { return isInWorld; }
    void ResetFood();

private:
    void SetPetState(PombleState state) const;
};

} // namespace game
