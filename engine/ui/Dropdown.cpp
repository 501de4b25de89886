/*
 * Holds a chosen index into the options and builds the open list on demand from ordinary UI
 * objects placed under the canvas. A click toggles between Show and Hide. Show creates a full-size
 * blocker before the list, so a click outside the list lands on the blocker and closes it. Choices
 * made by code and by an entry both go through Choose, which clamps the index, refreshes the
 * caption and notifies. Whether the list is open is read from the list handle alone, so Hide
 * clears it.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace engine {

void Dropdown::Start() {
    RefreshCaption();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The list and blocker hang under the canvas, not under the dropdown, so they would stay on
    // screen if they were not removed here.
    Hide();
}

void Dropdown::SetValue(int value) {
    Choose(value, true);
}

void Dropdown::SetValueWithoutNotify(int value) {
    Choose(value, false);
}

void Dropdown::Choose(int value, bool notify) {
    // With three options 7 becomes 2 and -1 becomes 0. With none, the upper bound is raised from
    // -1 to 0, because std::clamp needs a low bound no greater than the high one.
    const int clamped = std::clamp(value, 0, std::max(static_cast<int>(options.size()) - 1, 0));
    const bool changed = clamped != _value;
    // Stored before the event goes out, so a listener that calls GetValue sees the new choice. The
    // caption is refreshed even for an unchanged index, as the option's text may differ by now.
    _value = clamped;
    RefreshCaption();
    if (changed && notify) {
        onValueChanged.Invoke(_value);
    }
}

void Dropdown::RefreshCaption() {
    // With no options the index 0 fails this test, and the caption keeps the text it had.
    if (captionText != nullptr && _value < static_cast<int>(options.size())) {
        captionText->SetText(options[static_cast<std::size_t>(_value)]);
    }
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    if (IsExpanded()) {
        Hide();
    } else {
        Show();
    }
}

void Dropdown::Show() {
    Canvas* canvas = GetGameObject().GetComponentInParent<Canvas>();
    const auto* own = GetGameObject().GetComponent<RectTransform>();
    if (IsExpanded() || canvas == nullptr || own == nullptr) {
        return;
    }
    SceneManager& scenes = GetGameObject().GetSceneManager();
    Transform* root = &canvas->GetTransform();

    RectTransform& blocker = UiFactory::CreateUiObject(scenes, GetGameObject().GetName() + "Blocker", root);
    blocker.Stretch();
    // Nothing is painted for a clear colour, yet the blocker still takes clicks: a raycast looks
    // at the raycastTarget flag and the rectangle, not at alpha.
    blocker.GetGameObject().AddComponent<Image>().color = Color::Clear();
    blocker.GetGameObject().AddComponent<Button>().onClick.AddListener([this] { Hide(); });
    _blocker = &blocker.GetGameObject();

    const Rect below = own->GetScreenRect();
    const int count = static_cast<int>(options.size());
    const int shown = maxVisibleItems > 0 ? std::min(maxVisibleItems, count) : count;
    // The extra 20 covers the 10 units AddItem leaves above the first entry and the same below the
    // last: five entries of 110 need 570.
    const float height = itemHeight * static_cast<float>(shown) + 20.0f;
    RectTransform& list = UiFactory::CreateUiObject(scenes, GetGameObject().GetName() + "List", root);
    // The pivot is the list's top-left corner, put at the dropdown's bottom-left one, so the list
    // hangs down from it at the same width.
    list.Place({0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 1.0f}, {below.x, below.y}, {below.width, height});
    Image& panel = list.GetGameObject().AddComponent<Image>();
    panel.sprite = listSprite;
    panel.type = Image::Type::Sliced;
    panel.sliceBorder = glm::vec4(40.0f);
    _list = &list.GetGameObject();
    GameObject& itemParent = shown < count ? AddScrollingContent(*_list, height) : *_list;
    _items.clear();
    for (int i = 0; i < count; ++i) {
        _items.push_back(&AddItem(itemParent, i));
    }
    if (auto* scroll = _list->GetComponent<ScrollRect>()) {
        // A ScrollRect exists only when fewer entries are shown than there are, so this is above
        // zero for a positive itemHeight. With 8 options, 5 shown and a height of 110 it is 330:
        // choice 2 gives 1 - 220/330, about 0.33, and choice 6 is capped to 0, the bottom end.
        const float hidden = itemHeight * static_cast<float>(count - shown);
        const float chosenTop = itemHeight * static_cast<float>(_value);
        scroll->SetNormalizedPosition({0.0f, 1.0f - std::min(chosenTop / hidden, 1.0f)});
    }
}

GameObject& Dropdown::AddScrollingContent(GameObject& list, float visibleHeight) {
    list.AddComponent<RectMask>();
    ScrollRect& scroll = list.AddComponent<ScrollRect>();
    RectTransform& content = UiFactory::CreateUiObject(
        GetGameObject().GetSceneManager(), GetGameObject().GetName() + "Content", &list.GetTransform());
    const float height = itemHeight * static_cast<float>(options.size()) + 20.0f;
    content.Place({0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f},
                  {0.0f, std::max(height, visibleHeight)});
    scroll.content = &content;
    return content.GetGameObject();
}

GameObject& Dropdown::AddItem(GameObject& parent, int index) {
    SceneManager& scenes = GetGameObject().GetSceneManager();
    RectTransform& item = UiFactory::CreateUiObject(
        scenes, GetGameObject().GetName() + "Item" + std::to_string(index), &parent.GetTransform());
    // Hung from the parent's top edge and 20 narrower than it: entry 2 at a height of 110 starts
    // 230 down.
    item.Place({0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f},
               {0.0f, -10.0f - itemHeight * static_cast<float>(index)}, {-20.0f, itemHeight});
    Image& background = item.GetGameObject().AddComponent<Image>();
    background.sprite = itemSprite;
    background.type = Image::Type::Sliced;
    background.sliceBorder = glm::vec4(30.0f);
    background.color = index == _value ? Color::White() : Color::White().WithAlpha(0.0f);
    Button& button = item.GetGameObject().AddComponent<Button>();
    // The index is captured by value, since the listener runs long after this call has returned.
    button.onClick.AddListener([this, index] {
        Choose(index, true);
        Hide();
    });
    RectTransform& label = UiFactory::CreateUiObject(scenes, "Label", &item.GetTransform());
    label.Stretch(30.0f, 0.0f, 30.0f, 0.0f);
    Text& text = label.GetGameObject().AddComponent<Text>();
    text.SetText(options[static_cast<std::size_t>(index)]);
    text.SetFontSize(fontSize);
    text.SetAlignment(Alignment::MiddleLeft);
    if (captionText != nullptr) {
        text.color = captionText->color;
    }
    return item.GetGameObject();
}

void Dropdown::Hide() {
    SceneManager& scenes = GetGameObject().GetSceneManager();
    if (_list != nullptr) {
        scenes.Destroy(*_list);
        // Clearing the handles makes IsExpanded false at once and lets a second Hide pass without
        // effect.
        _list = nullptr;
    }
    if (_blocker != nullptr) {
        scenes.Destroy(*_blocker);
        _blocker = nullptr;
    }
    _items.clear();
}

} // namespace engine
