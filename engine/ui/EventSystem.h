#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "engine/app/FrameSystem.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

class Application;
class Button;
class Graphic;

// Routes the primary pointer to the UI at the start of every frame: a press goes to the topmost
// raycast target under it and to the press and drag handlers at or above it; a press that the
// UI takes is marked in the input, so the world does not also take it. With no pointer activity
// a frame costs nothing here.
class EventSystem final : public FrameSystem {
public:
    // Beyond this distance from the press (screen units) the press becomes a drag.
    static constexpr float DragThreshold = 20.0f;

    explicit EventSystem(Application& app)
        : _app(app) {}

    // The topmost raycast target under a screen point, or nothing.
    static Graphic* RaycastTopmost(glm::vec2 point);
    // What a press at a screen point goes to: the first enabled press handler at the topmost
    // raycast target or above it; nothing when the point is bare.
    static PressHandler* PressHandlerAt(glm::vec2 point);
    // The shown, interactable buttons that a press at their centre would click (none covered by
    // what lies above them, none off the screen), in draw order.
    static std::vector<Button*> ReachableButtons();
    // The topmost reachable back button, clicked by the back key. A popup that covers the screen
    // without a back button of its own waits for an answer: nothing below it is pressed.
    static bool PressBackButton();

    void BeginFrame() override;

private:
    void Press(glm::vec2 position);
    void Move(glm::vec2 position);
    void Release(glm::vec2 position);
    void Scroll(glm::vec2 position, float steps);
    void Forget();
    // The handlers of the press, or nothing once their component is gone.
    PressHandler* PressTarget() const;
    DragHandler* DragTarget() const;
    DragHandler* HandOverDrag(DragHandler* pressed, glm::vec2 delta);

    Application& _app;
    bool _tracking = false;
    // A press may outlive what it pressed.
    Handle<Component> _pressHandler;
    Handle<Component> _dragHandler;
    Handle<GameObject> _pressObject;
    Handle<GameObject> _dragObject;
    bool _dragging = false;
    PointerEvent _event;
};

} // namespace engine
