#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Text;

// Shows the chosen option; clicked, it opens the list of options over everything else on its
// canvas, and a click on an option chooses it (a click elsewhere closes the list).
class Dropdown final : public Selectable {
public:
    std::vector<std::string> options;
    Handle<Text> captionText;
    std::string listSprite = "ui/panel";
    std::string itemSprite = "ui/list_item";
    float itemHeight = 110.0f;
    int fontSize = 44;
    // A longer list scrolls, opened at the chosen option; 0 shows every option at once.
    int maxVisibleItems = 0;
    UiEvent<int> onValueChanged;

    int GetValue() const { return _value; }
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    bool IsExpanded() const { return _list != nullptr; }
    void Show();
    void Hide();
    // The option entries while the list is open, top first.
    const std::vector<Handle<GameObject>>& GetItems() const { return _items; }

    void Start() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void RefreshCaption();
    void Choose(int value, bool notify);
    GameObject& AddItem(GameObject& parent, int index);
    // The list's scrolling content, sized for every option, scrolled to the chosen one.
    GameObject& AddScrollingContent(GameObject& list, float visibleHeight);

    int _value = 0;
    Handle<GameObject> _list;
    Handle<GameObject> _blocker;
    std::vector<Handle<GameObject>> _items;
};

} // namespace engine
