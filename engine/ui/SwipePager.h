#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;
class Toggle;

// Pages side by side, one shown at a time: a swipe past `swipeThreshold` of a page's width
// turns to the next or previous page, a shorter one springs back. The pages are the active
// children of `content`, each as wide as the pager; the page toggles (one per page, usually in
// a toggle group) show the current page and turn to their page when clicked.
class SwipePager final : public Component, public DragHandler {
public:
    Handle<RectTransform> content;
    std::vector<Handle<Toggle>> pageToggles;
    float swipeThreshold = 0.15f;
    // How quickly the content glides to the page: the share of the way covered per second.
    float snapSpeed = 12.0f;
    UiEvent<int> onPageChanged;

    int GetCurrentPage() const { return _currentPage; }
    int GetPageCount() const;
    // Clamped to the pages there are; with `instant` no glide.
    void GoToPage(int page, bool instant = false);
    void NextPage() { GoToPage(_currentPage + 1); }
    void PreviousPage() { GoToPage(_currentPage - 1); }
    bool IsMoving() const;
    // Lays the pages out again (after pages were added or removed).
    void LayOutPages();

    void Start() override;
    void Update() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    float PageWidth() const;
    float TargetX() const;
    void ShowPageOnToggles();

    int _currentPage = 0;
    bool _dragging = false;
    float _dragStartX = 0.0f;
};

} // namespace engine
