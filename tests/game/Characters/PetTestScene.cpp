/*
 * Starts a whole game around a single pet and gives tests short calls to steer and read it. The
 * constructor fills the store, restarts the game, loads a scene holding just a camera and makes
 * the equipped pet from its template. The accessors then reach the pet's components through the
 * stored pointer, and the pointer helpers feed input events a frame at a time. Nothing is cached:
 * state, clips, voices and log are read from the running game.
 */
#include "game/Characters/PetTestScene.h"

#include <gtest/gtest.h>

#include "app/HeadlessDriver.h"
#include "engine/anim/Animator.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "game/Characters/PombleWibbet.h"
#include "game/Characters/Squishable.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/PombleManager.h"

namespace testing_support {
namespace {

constexpr float CameraDistance = 10.0f;
constexpr float CameraHeight = 2.0f;

} // namespace

PetTestScene::PetTestScene(const std::string& sceneName, PetNeeds needs, int equippedPet) {
    // Written before the restart, so that the game comes up with the tutorial done and this pet
    // equipped.
    game.Store().SetString("TutorialCompleted", "true");
    game.Store().SetInt("EquippedPomble", equippedPet);
    game.Restart(0.0);
    game.RunFrames(1);
    SetNeeds(needs);
    engine::SceneManager& scenes = game.App().GetSceneManager();
    scenes.RegisterScene(sceneName, [](engine::SceneManager& s) {
        engine::GameObject& camera = s.CreateObject("MainCamera");
        camera.SetTag(engine::Camera::MainCameraTag);
        camera.GetTransform().SetPosition({0.0f, CameraHeight, -CameraDistance});
        camera.AddComponent<engine::Camera>();
    });
    // The scene is loaded before the pet is made, because the pet takes its mode from the scene it
    // is made in.
    scenes.LoadSceneNow(sceneName);
    game::PombleManager& pets = game::AppManager::instance->GetPombleManager();
    _pet = scenes.Instantiate(pets.GetPombleTemplate(pets.GetEquippedPomble()));
    EXPECT_NE(_pet, nullptr);
    game.RunFrames(1);
}

game::PombleWibbet& PetTestScene::Pet() const {
    return *_pet->GetComponent<game::PombleWibbet>();
}

game::Squishable& PetTestScene::Squish() const {
    return *_pet->GetComponent<game::Squishable>();
}

engine::Animator& PetTestScene::Animator() const {
    return *Pet().GetAnimator();
}

game::PombleState PetTestScene::State() const {
    return Pet().state;
}

void PetTestScene::SetNeeds(PetNeeds needs) {
    game.Store().SetInt("SleepMeter", needs.energy);
    game.Store().SetInt("HungerMeter", needs.fullness);
    game.Store().SetInt("HappyMeter", needs.happiness);
}

float PetTestScene::LengthOf(const std::string& animation) const {
    // A clip the animator does not know gives -1, so a test can tell it from a real length by
    // asking for more than 0.
    return Animator().GetClipLength(animation).value_or(-1.0f);
}

std::string PetTestScene::Playing() const {
    // During a fade the next state is the one that was asked for, so it wins: idle fading to happy
    // reads "happy".
    const std::optional<engine::AnimatorStateInfo> next = Animator().GetNextStateInfo();
    return next ? next->name : Animator().GetCurrentStateInfo().name;
}

glm::vec2 PetTestScene::OnPet(glm::vec2 offset) const {
    const auto* collider = _pet->GetComponent<engine::SphereCollider>();
    // The collider's centre is local to the pet; it has to go through the pet's transform before
    // the camera can project it. The offset is added after that, in screen units.
    const glm::vec3 centre = _pet->GetTransform().TransformPoint(collider->GetCenter());
    return glm::vec2(engine::Camera::Main()->WorldToScreenPoint(centre)) + offset;
}

glm::vec2 PetTestScene::BesidePet() const {
    return OnPet({450.0f, 0.0f});
}

void PetTestScene::Tap(glm::vec2 point) {
    // A tap takes two frames, down in the first and up in the second.
    Press(point);
    Release();
}

void PetTestScene::Press(glm::vec2 point) {
    game.Driver().RunFrame([&](engine::Input& input) { input.FeedPointerDown(point); });
}

void PetTestScene::Move(glm::vec2 point) {
    game.Driver().RunFrame([&](engine::Input& input) { input.FeedPointerMove(point); });
}

void PetTestScene::Release() {
    // Lifts wherever the pointer was last, so a release after Move ends the drag there and does
    // not jump.
    game.Driver().RunFrame([](engine::Input& input) { input.FeedPointerUp(input.GetPointerPosition()); });
}

int PetTestScene::VoiceStarts(const std::string& fragment) {
    const auto& backend = dynamic_cast<const engine::NullAudioBackend&>(game.App().GetAudio().GetBackend());
    int count = 0;
    for (const engine::NullAudioBackend::Started& started : backend.GetStarted()) {
        // Both parts must match, which keeps other sounds with the same fragment in their name out
        // of the count. Passing "voices/" itself counts every voice clip.
        if (started.clip.find("voices/") != std::string::npos &&
            started.clip.find(fragment) != std::string::npos) {
            ++count;
        }
    }
    return count;
}

int PetTestScene::LogCount(const std::string& fragment) {
    return static_cast<int>(game.App().GetLog().Count(fragment));
}

} // namespace testing_support
