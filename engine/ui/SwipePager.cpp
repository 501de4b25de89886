/*
 * Places the active pages in a row inside content and moves content sideways to bring one into
 * view. GoToPage picks the page and tells toggles and listeners; unless it is instant, Update then
 * glides content towards TargetX frame by frame. A drag moves content directly and holds the glide
 * off until OnEndDrag, which turns the page or lets the glide bring it back.
 */
#include "engine/ui/SwipePager.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

constexpr float SnapDistance = 0.5f;

} // namespace

float SwipePager::PageWidth() const {
    const auto* own = GetGameObject().GetComponent<RectTransform>();
    return own != nullptr ? own->GetSize().x : 0.0f;
}

int SwipePager::GetPageCount() const {
    if (content == nullptr) {
        return 0;
    }
    int count = 0;
    for (const Transform* child : content->GetTransform().GetChildren()) {
        // The same filter as in LayOutPages; if the two differed, page numbers and positions would
        // no longer match.
        if (child->GetGameObject().IsActiveSelf() &&
            child->GetGameObject().GetComponent<RectTransform>() != nullptr) {
            ++count;
        }
    }
    return count;
}

// Content moves left as the page number grows: page 2 at a width of 400 rests at -800.
float SwipePager::TargetX() const {
    return -static_cast<float>(_currentPage) * PageWidth();
}

void SwipePager::LayOutPages() {
    if (content == nullptr) {
        return;
    }
    const float width = PageWidth();
    int index = 0;
    for (const Transform* child : content->GetTransform().GetChildren()) {
        GameObject& page = child->GetGameObject();
        auto* rect = page.GetComponent<RectTransform>();
        if (!page.IsActiveSelf() || rect == nullptr) {
            continue;
        }
        rect->Place({0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.5f}, {static_cast<float>(index) * width, 0.0f},
                    {width, 0.0f});
        // Skipped children do not advance the index, so they leave no gap in the row.
        ++index;
    }
    content->Place({0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.5f}, {TargetX(), 0.0f},
                   {static_cast<float>(index) * width, 0.0f});
}

void SwipePager::Start() {
    LayOutPages();
    for (std::size_t i = 0; i < pageToggles.size(); ++i) {
        const int page = static_cast<int>(i);
        pageToggles[i]->onValueChanged.AddListener([this, page](bool isOn) {
            if (isOn) {
                GoToPage(page);
            }
        });
    }
    ShowPageOnToggles();
}

void SwipePager::GoToPage(int page, bool instant) {
    // The inner max keeps the upper bound at 0 when there are no pages, as std::clamp needs a low
    // that is not above the high.
    const int clamped = std::clamp(page, 0, std::max(GetPageCount() - 1, 0));
    const bool changed = clamped != _currentPage;
    _currentPage = clamped;
    if (instant && content != nullptr) {
        content->SetAnchoredPosition({TargetX(), content->GetAnchoredPosition().y});
    }
    ShowPageOnToggles();
    if (changed) {
        onPageChanged.Invoke(_currentPage);
    }
}

void SwipePager::ShowPageOnToggles() {
    if (_currentPage >= static_cast<int>(pageToggles.size())) {
        return;
    }
    if (Toggle* toggle = pageToggles[static_cast<std::size_t>(_currentPage)]) {
        // Without notifying, so a page turned by a swipe does not call GoToPage again through the
        // listener added in Start.
        toggle->SetIsOnWithoutNotify(true);
    }
}

bool SwipePager::IsMoving() const {
    // The exact comparison can end the glide because Update finally assigns the target itself.
    return content != nullptr && !_dragging && content->GetAnchoredPosition().x != TargetX();
}

void SwipePager::Update() {
    if (!IsMoving()) {
        return;
    }
    const glm::vec2 position = content->GetAnchoredPosition();
    const float target = TargetX();
    // At 60 frames a second and a speed of 12 the share is 0.2; the cap at 1 stops a long frame
    // from overshooting.
    const float share = std::min(1.0f, snapSpeed * App().GetTime().UnscaledDeltaTime());
    float x = position.x + (target - position.x) * share;
    if (std::abs(target - x) < SnapDistance) {
        x = target;
    }
    content->SetAnchoredPosition({x, position.y});
}

void SwipePager::OnBeginDrag(const PointerEvent&) {
    if (content == nullptr) {
        return;
    }
    _dragging = true;
    // The page's resting place rather than the current position, so a drag begun in mid-glide is
    // still measured from the current page.
    _dragStartX = TargetX();
}

void SwipePager::OnDrag(const PointerEvent& event) {
    if (!_dragging) {
        return;
    }
    const glm::vec2 position = content->GetAnchoredPosition();
    const float lowest = -static_cast<float>(std::max(GetPageCount() - 1, 0)) * PageWidth();
    content->SetAnchoredPosition({std::clamp(position.x + event.delta.x, lowest, 0.0f), position.y});
}

void SwipePager::OnEndDrag(const PointerEvent&) {
    if (!_dragging) {
        return;
    }
    _dragging = false;
    const float moved = content->GetAnchoredPosition().x - _dragStartX;
    // With the default 0.15 and pages 400 wide, a move of more than 60 turns the page.
    const float threshold = swipeThreshold * PageWidth();
    if (moved < -threshold) {
        NextPage();
    } else if (moved > threshold) {
        PreviousPage();
    }
}

} // namespace engine
