/*
 * Gives the physics tests a bare application to step by hand and a component that writes down
 * contacts. A test creates objects, adds colliders and bodies, runs frames or seconds, and then
 * compares the recorder's strings with the expected sequence. Time moves just through RunFrame, so
 * the results don't depend on how fast the machine is.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/clock/ManualClock.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/CollisionListener2D.h"

namespace physics_test {

// An engine with nothing in it but a manual clock and a store kept in memory, run one physics step
// per frame.
struct PhysicsTestApp {
    // Matching the fixed step is what makes one frame one step. With another length the tests'
    // expected speeds after a single frame would be off.
    static constexpr float FrameSeconds = engine::Time::DefaultFixedDeltaTime;

    engine::Application app{
        engine::ApplicationConfig{std::make_unique<engine::ManualClock>(0.0, 0), {}, 1, {}}};

    engine::GameObject& Create(std::string name, const glm::vec3& position = glm::vec3(0.0f),
                               engine::GameObject* parent = nullptr) {
        engine::GameObject& object = app.GetSceneManager().CreateObject(
            std::move(name), parent != nullptr ? &parent->GetTransform() : nullptr);
        // Set after the parent and in world space: a child created at y = 4 under a parent at y =
        // 5 ends up one unit below it.
        object.GetTransform().SetPosition(position);
        return object;
    }
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            app.RunFrame(FrameSeconds);
        }
    }
    // Rounds to the nearest frame. 1.5 s at 0.02 s is 75 frames, but the float division may land
    // just below 75, and a bare cast would then drop a frame.
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds / FrameSeconds + 0.5f)); }
};

// Writes down what its object hears, as "collision enter Ground" or "trigger exit Zone".
struct ContactRecorder final : engine::Component, engine::CollisionListener, engine::CollisionListener2D {
    std::vector<std::string> heard;
    // Copies, so contact points and speeds can be checked after the frame that reported them.
    std::vector<engine::Collision> enters;
    std::vector<engine::Collision2D> enters2D;

    void OnCollisionEnter(const engine::Collision& c) override {
        Note("collision enter", c.GetGameObject());
        enters.push_back(c);
    }
    void OnCollisionExit(const engine::Collision& c) override { Note("collision exit", c.GetGameObject()); }
    void OnTriggerEnter(engine::Collider& other) override { Note("trigger enter", other.GetGameObject()); }
    void OnTriggerExit(engine::Collider& other) override { Note("trigger exit", other.GetGameObject()); }
    void OnCollisionEnter2D(const engine::Collision2D& c) override {
        Note("collision enter", c.GetGameObject());
        enters2D.push_back(c);
    }
    void OnCollisionExit2D(const engine::Collision2D& c) override {
        Note("collision exit", c.GetGameObject());
    }
    void OnTriggerEnter2D(engine::Collider2D& other) override {
        Note("trigger enter", other.GetGameObject());
    }
    void OnTriggerExit2D(engine::Collider2D& other) override { Note("trigger exit", other.GetGameObject()); }

    // Both dimensions come through here with the same words. The name is copied at once, so the
    // entry stays readable after the other object is gone.
    void Note(const char* what, const engine::GameObject& other) {
        heard.push_back(std::string(what) + " " + other.GetName());
    }
};

} // namespace physics_test
