/*
 * Turns each frame's pointer state into calls on UI components. BeginFrame serves the back key
 * first, then scroll, press, move and release in that order, so a press and release within one
 * frame still make a click. Press finds the topmost graphic and remembers the nearest press and
 * drag handlers from it upwards. Move turns the press into a drag once it has gone far enough, and
 * Release ends the drag or clicks. The remembered handlers are held in handles and looked up again
 * for each event, because callbacks can remove them in between.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTree.h"

namespace engine {
namespace {

// The first enabled component of kind T at the object or above it, and the object carrying it.
template <class T> Component* FindHandler(GameObject* object, GameObject*& owner) {
    for (GameObject* at = object; at != nullptr;) {
        for (const auto& component : at->GetComponents()) {
            // T need not derive from Component, hence the cast across. The result is returned as a
            // Component so that it fits a Handle<Component>, and callers cast it back to T.
            if (dynamic_cast<T*>(component.get()) != nullptr && component->IsActiveAndEnabled()) {
                owner = at;
                return component.get();
            }
        }
        const Transform* parent = at->GetTransform().GetParent();
        at = parent != nullptr ? &parent->GetGameObject() : nullptr;
    }
    owner = nullptr;
    return nullptr;
}

// Whether the object is still shown on a canvas: a press may outlive what it pressed.
bool IsShown(const GameObject* object) {
    bool found = false;
    if (object == nullptr) {
        return false;
    }
    UiTree::Walk([&](GameObject& visited, const glm::mat4&, const std::optional<Rect>&) {
        // The walk is not cut short on a match, so each call costs a visit to the whole tree.
        found = found || &visited == object;
    });
    return found;
}

struct ShownButton {
    Button* button;
    glm::vec2 centre; // on the screen
};

// The shown, interactable buttons in draw order. Collected before any is hit-tested, since a hit
// test walks the tree too.
std::vector<ShownButton> ShownButtons() {
    std::vector<ShownButton> shown;
    UiTree::Walk([&](GameObject& object, const glm::mat4& toScreen, const std::optional<Rect>&) {
        auto* button = object.GetComponent<Button>();
        const auto* rect = object.GetComponent<RectTransform>();
        if (button != nullptr && rect != nullptr && button->IsActiveAndEnabled() &&
            button->IsInteractable()) {
            // The centre goes through the element's own matrix, so a moved or scaled button is
            // probed where it really appears.
            shown.push_back(
                {button, glm::vec2(toScreen * glm::vec4(rect->GetLocalRect().Center(), 0.0f, 1.0f))});
        }
    });
    return shown;
}

} // namespace

Graphic* EventSystem::RaycastTopmost(glm::vec2 point) {
    Graphic* topmost = nullptr;
    UiTree::Walk([&](GameObject& object, const glm::mat4& toScreen, const std::optional<Rect>& clip) {
        // A part cut off by a mask cannot be hit, even where the element's own rectangle contains
        // the point. Without a clip nothing is cut.
        if (clip && !clip->Contains(point)) {
            return;
        }
        for (const auto& component : object.GetComponents()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (graphic == nullptr || !graphic->raycastTarget || !graphic->IsActiveAndEnabled()) {
                continue;
            }
            const RectTransform* rect = graphic->GetRectTransform();
            if (rect == nullptr) {
                continue;
            }
            // The point is taken back into the element's space: under a matrix that doubles and
            // then shifts by 100, screen x 300 is local x 100.
            const glm::vec2 local = glm::vec2(glm::inverse(toScreen) * glm::vec4(point, 0.0f, 1.0f));
            if (rect->GetLocalRect().Contains(local)) {
                // Overwritten by each later hit. The walk goes in draw order, so the last one left
                // is the topmost.
                topmost = graphic;
            }
        }
    });
    return topmost;
}

// Only the topmost graphic's own chain of parents is searched. A plain panel with no press handler
// above it therefore gives nothing, and whatever lies beneath it stays covered.
PressHandler* EventSystem::PressHandlerAt(glm::vec2 point) {
    Graphic* hit = RaycastTopmost(point);
    GameObject* owner = nullptr;
    return hit != nullptr
               ? dynamic_cast<PressHandler*>(FindHandler<PressHandler>(&hit->GetGameObject(), owner))
               : nullptr;
}

std::vector<Button*> EventSystem::ReachableButtons() {
    const Rect screen{0.0f, 0.0f, Canvas::ReferenceWidth, Canvas::ReferenceHeight};
    std::vector<Button*> reachable;
    for (const ShownButton& shown : ShownButtons()) {
        // Handlers are compared, not graphics: a label lying over its button still counts, because
        // the search climbs from the label to the button.
        if (screen.Contains(shown.centre) && PressHandlerAt(shown.centre) == shown.button) {
            reachable.push_back(shown.button);
        }
    }
    return reachable;
}

bool EventSystem::PressBackButton() {
    const std::vector<Button*> reachable = ReachableButtons();
    // Searched from the end, since the list is in draw order and the button drawn last is on top.
    const auto topmost = std::find_if(reachable.rbegin(), reachable.rend(),
                                      [](const Button* button) { return button->isBackButton; });
    if (topmost == reachable.rend()) {
        return false;
    }
    (*topmost)->Press();
    return true;
}

void EventSystem::BeginFrame() {
    Input& input = _app.GetInput();
    if (input.WasBackPressed()) {
        PressBackButton();
    }
    const bool active =
        input.WasPointerPressed() || input.WasPointerReleased() || input.GetScrollDelta() != 0.0f;
    // A held pointer matters only while the UI tracks its press. A press that began on the world
    // leaves the frame here, before any tree walk.
    if (!active && !(_tracking && input.IsPointerHeld())) {
        return;
    }
    const glm::vec2 position = input.GetPointerPosition();
    if (input.GetScrollDelta() != 0.0f) {
        Scroll(position, input.GetScrollDelta());
    }
    if (input.WasPointerPressed()) {
        Press(position);
        if (_tracking) {
            input.SetPointerTakenByUi(true);
        }
    }
    // In the frame of the press itself the position has not changed, so Move returns at once.
    if (_tracking && input.IsPointerHeld()) {
        Move(position);
    }
    if (input.WasPointerReleased() && _tracking) {
        Release(position);
    }
}

void EventSystem::Press(glm::vec2 position) {
    // Starts from an empty state, so handlers left over from a press whose release never came
    // cannot receive this one's events.
    Forget();
    Graphic* hit = RaycastTopmost(position);
    if (hit == nullptr) {
        return;
    }
    // Set for any hit, even one without handlers, so a bare panel also keeps the press from the
    // world.
    _tracking = true;
    _event = PointerEvent{position, position, glm::vec2(0.0f), 0.0f};
    GameObject& object = hit->GetGameObject();
    GameObject* pressObject = nullptr;
    GameObject* dragObject = nullptr;
    // The two searches are separate and may end on different objects, as with a button inside a
    // draggable list.
    _pressHandler = FindHandler<PressHandler>(&object, pressObject);
    _dragHandler = FindHandler<DragHandler>(&object, dragObject);
    _pressObject = pressObject;
    _dragObject = dragObject;
    if (PressHandler* handler = PressTarget()) {
        handler->OnPointerDown(_event);
    }
}

// The nearest handler from the pressed one up that takes a drag starting this way; the pressed
// one when none does.
DragHandler* EventSystem::HandOverDrag(DragHandler* pressed, glm::vec2 delta) {
    DragHandler* handler = pressed;
    GameObject* owner = _dragObject;
    // Needs _dragObject to be set, which Move ensures with its IsShown test. Each round searches
    // from the parent of the last owner, so the same object is not found twice.
    while (!handler->TakesDrag(delta)) {
        const Transform* parent = owner->GetTransform().GetParent();
        GameObject* above = nullptr;
        Component* next =
            parent != nullptr ? FindHandler<DragHandler>(&parent->GetGameObject(), above) : nullptr;
        if (next == nullptr) {
            return pressed;
        }
        owner = above;
        handler = dynamic_cast<DragHandler*>(next);
    }
    if (handler != pressed) {
        // The new handler replaces the remembered one, so later moves and the release go to it
        // without asking again.
        _dragHandler = dynamic_cast<Component*>(handler);
        _dragObject = owner;
    }
    return handler;
}

void EventSystem::Move(glm::vec2 position) {
    if (position == _event.position) {
        return;
    }
    _event.delta = position - _event.position;
    _event.position = position;
    DragHandler* dragHandler = DragTarget();
    if (dragHandler == nullptr) {
        return;
    }
    // A vanished drag target is dropped without OnEndDrag. Tracking goes on, so a release can
    // still reach the press handler if no drag had begun.
    if (!IsShown(_dragObject)) {
        _dragHandler = nullptr;
        _dragging = false;
        return;
    }
    if (_pressHandler != nullptr && !IsShown(_pressObject)) {
        _pressHandler = nullptr;
    }
    // Measured from the press and not from the last move, so slow steps of 5 units add up and
    // start the drag at the fourth.
    if (!_dragging && glm::distance(position, _event.pressPosition) >= DragThreshold) {
        _dragging = true;
        if (PressHandler* pressHandler = PressTarget()) {
            // The pressed handler is let go without a click, then forgotten so that the release
            // cannot click it either.
            pressHandler->OnPointerUp(_event);
            _pressHandler = nullptr;
        }
        // The first drag carries the whole way since the press, so the content does not lag behind
        // by the threshold. Pressed at 100 and moved to 112, then 124, it gets 24 and not 12. The
        // same delta decides who takes the drag.
        _event.delta = position - _event.pressPosition;
        dragHandler = HandOverDrag(dragHandler, _event.delta);
        dragHandler->OnBeginDrag(_event);
    }
    if (_dragging && _event.delta != glm::vec2(0.0f)) {
        dragHandler->OnDrag(_event);
    }
}

void EventSystem::Release(glm::vec2 position) {
    _event.delta = position - _event.position;
    _event.position = position;
    if (_dragging) {
        if (DragHandler* dragHandler = DragTarget(); dragHandler != nullptr && IsShown(_dragObject)) {
            // Movement since the last Move is delivered before the end, so the drag finishes where
            // the pointer was let go.
            if (_event.delta != glm::vec2(0.0f)) {
                dragHandler->OnDrag(_event);
            }
            dragHandler->OnEndDrag(_event);
        }
    } else if (PressHandler* pressHandler = PressTarget(); pressHandler != nullptr && IsShown(_pressObject)) {
        pressHandler->OnPointerUp(_event);
        // Tested again at the release point: a pointer that slid off the button without becoming a
        // drag releases it but does not click.
        if (PressHandlerAt(position) == pressHandler) {
            pressHandler->OnPointerClick(_event);
        }
    }
    Forget();
}

void EventSystem::Scroll(glm::vec2 position, float steps) {
    Graphic* hit = RaycastTopmost(position);
    if (hit == nullptr) {
        return;
    }
    GameObject* owner = nullptr;
    if (auto* handler =
            dynamic_cast<ScrollHandler*>(FindHandler<ScrollHandler>(&hit->GetGameObject(), owner))) {
        // A separate event, so turning the wheel during a press leaves the tracked positions
        // alone.
        PointerEvent event{position, position, glm::vec2(0.0f), steps};
        handler->OnScroll(event);
    }
}

PressHandler* EventSystem::PressTarget() const {
    // A handle that is empty and one whose component is gone both end as null here, since casting
    // null gives null.
    return dynamic_cast<PressHandler*>(_pressHandler.Get());
}

DragHandler* EventSystem::DragTarget() const {
    return dynamic_cast<DragHandler*>(_dragHandler.Get());
}

void EventSystem::Forget() {
    _tracking = false;
    _dragging = false;
    _pressHandler = nullptr;
    _dragHandler = nullptr;
    _pressObject = nullptr;
    _dragObject = nullptr;
}

} // namespace engine
