#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "game/Characters/PombleState.h"
#include "support/GameHarness.h"

namespace engine {
class Animator;
class GameObject;
} // namespace engine

namespace game {
class PombleWibbet;
class Squishable;

// States read by name in test messages.
inline void PrintTo(PombleState state, std::ostream* out) {
    const PombleStateInfo* info = PombleStateInfo::Of(state);
    *out << (info != nullptr ? info->name : "(not a state)");
}
} // namespace game

namespace testing_support {

struct PetNeeds {
    int energy = 60;
    int fullness = 60;
    int happiness = 60;
};

// The whole game with the tutorial done, showing the equipped pet in a scene of its own: a main
// camera 10 units in front of the pet and nothing else. The scene's name picks the pet's mode
// ("scn_master" stands in for the home, without its screen manager).
class PetTestScene {
public:
    static constexpr const char* Room = "pet_test_room";
    static constexpr const char* AR = "scn_misc_ar-pomble-android";

    explicit PetTestScene(const std::string& sceneName = Room, PetNeeds needs = {}, int equippedPet = 1);

    GameHarness game;

    engine::GameObject& PetObject() const { return *_pet; }
    game::PombleWibbet& Pet() const;
    game::Squishable& Squish() const;
    engine::Animator& Animator() const;
    game::PombleState State() const;

    void SetNeeds(PetNeeds needs);
    // The state's animation length, as the pet's table has it.
    float LengthOf(const std::string& animation) const;
    // The animation the pet's animator is playing or fading to.
    std::string Playing() const;

    // Screen points: the body's centre, and a point well beside the pet.
    glm::vec2 OnPet(glm::vec2 offset = {0.0f, 0.0f}) const;
    glm::vec2 BesidePet() const;
    void Tap(glm::vec2 point);
    void Press(glm::vec2 point);
    void Move(glm::vec2 point);
    void Release();

    // Clips of the pet's voice started so far whose file name holds `fragment` ("happy-").
    int VoiceStarts(const std::string& fragment);
    int LogCount(const std::string& fragment);

private:
    engine::GameObject* _pet = nullptr;
};

} // namespace testing_support
