#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

class ARPombleShuffleController;

// One box of the shuffle game: a lid that opens and closes, and an arc across the floor to
// another box's place. The two boxes of a swap pass on opposite sides of each other.
class ARPombleBox final : public engine::Component {
public:
    static constexpr const char* Tag = "Box";

    engine::Handle<engine::GameObject> model; // the lid
    bool isOpening = false;
    bool isClosing = false;
    float speed = 1.0f;
    glm::vec3 modelOpenedPos{0.0f};
    glm::vec3 modelClosedPos{0.0f};
    glm::vec3 targetPos{0.0f};
    glm::vec3 startPos{0.0f};
    bool isMoving = false;
    float startMoveTime = 0.0f;
    float journeyTime = 0.8f;
    glm::vec3 center{0.0f};
    bool isOtherDirection = false;
    engine::Handle<ARPombleShuffleController> aRPombleShuffleController;
    int boxNumber = 0;

    void Start() override;
    void Update() override;

    void Open();
    void Close();
    void MoveTo(const glm::vec3& v, bool isOtherDir);
    int GetBoxNumber() const { return boxNumber; }

    // Between two offsets from a centre, turning one into the other and blending their
    // lengths. Offsets that point exactly apart turn through +z.
    static glm::vec3 Slerp(const glm::vec3& from, const glm::vec3& to, float fraction);

private:
    void MoveLid(const glm::vec3& toward, bool& moving) const;
    void Travel();
};

} // namespace game
