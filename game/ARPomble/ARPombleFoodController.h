#pragma once

#include <deque>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

class ARPombleFood;
class PombleWibbet;

// The AR feeding game: the player picks a food from the holder at the bottom of the view and
// throws it at the pet's mouth, or holds it right up to the pet.
class ARPombleFoodController final : public engine::Component {
public:
    static constexpr const char* HelpFlag = "hasShownFoodHelp";
    static constexpr std::size_t QueueLength = 11;
    static constexpr float HoldDepth = 0.15f;
    static constexpr float FeedByHandDistance = 0.35f;
    static constexpr float MinThrow = 0.01f;

    engine::Handle<engine::GameObject> gamePanel;
    engine::Handle<engine::GameObject> foodPanel;
    engine::Handle<engine::GameObject> foodHolder;
    engine::Handle<engine::GameObject> helpPopUp;
    engine::Handle<PombleWibbet> pomble;
    engine::Handle<ARPombleFood> foodObject;
    glm::vec3 foodObjectStartPos{0.0f};
    bool isInit = false;
    std::deque<glm::vec3> foodObjectLastPosQueue;

    void Update() override;

    void InitGame();
    void HelpButtonPressed();
    void DestroyGame();

private:
    void FindPomble();
    void AddMouth() const;
    void ShowHelpTheFirstTime();
    void PickUp();
    void Release();
    void Hold();
    void PutBack();
};

} // namespace game
