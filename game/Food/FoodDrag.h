#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/time/Routine.h"

namespace game {

class PombleWibbet;
class UIManager;

// The food on a kitchen plate: pressed, it follows the pointer at its own depth; released close
// enough to the pet's mouth, the pet eats it; released anywhere else, it jumps back to its plate.
class FoodDrag final : public engine::Component {
public:
    static constexpr float DragScale = 1.8f;
    static constexpr float MouthDistance = 0.8f;
    static constexpr float SwallowSeconds = 0.45f;
    static constexpr float SwallowScale = 0.45f;
    static constexpr float AfterSwallowSeconds = 0.25f;

    void Start() override;
    void Update() override;

    int foodID = 0; // set by each food's template
    bool GetDraggable() const { return draggable; }

private:
    bool MayTouch() const;
    bool IsUnderPointer() const;
    void OnPress();
    void OnDrag();
    void OnRelease();
    engine::Routine CheckMouth();
    engine::Routine Swallow(glm::vec3 mouth);
    void ReturnToOriginalPosition();
    // The tutorial's step of feeding the pet ends when it eats.
    void AdvanceTutorial();

    glm::vec3 distance{0.0f}; // the food's screen point (with depth) when the press began
    float posX = 0.0f;        // the pointer's offset from it
    float posY = 0.0f;
    engine::Handle<PombleWibbet> pomble;
    glm::vec3 originalPosition{0.0f};
    engine::Handle<UIManager> uiManager;
    bool draggable = true;
    bool pressed = false; // a press began on this food and is not released yet
};

} // namespace game
