/*
 * Builds styled UI pieces by adding components to elements that the caller supplies, and returns a
 * reference to the main one for further adjustment. Element creates the bare rectangle, and the
 * other helpers dress it. The larger pieces reuse the smaller: TextButton goes through
 * LocalisedLabel, which goes through Label, while IconButton and Switch use Picture. No state is
 * kept between calls, and the helpers add their components without looking for existing ones, so
 * each element should be dressed once.
 */
#include "game/Scenes/UiKit.h"

#include "engine/core/SceneManager.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "game/Misc/Localisation/SetLocalisedText.h"
#include "game/Scenes/Palette.h"

namespace game {

// The one anchor is passed to Place twice, as both of its anchor arguments, so elements made here
// are pinned to a point. Use Stretch on the result of CreateUiObject for one that follows its
// parent, as TextButton does for its caption.
engine::RectTransform& UiKit::Element(engine::SceneManager& scenes, std::string name,
                                      engine::Transform& parent, glm::vec2 anchor, glm::vec2 pivot,
                                      glm::vec2 position, glm::vec2 size) {
    engine::RectTransform& element = engine::UiFactory::CreateUiObject(scenes, std::move(name), &parent);
    element.Place(anchor, anchor, pivot, position, size);
    return element;
}

engine::Image& UiKit::Picture(engine::RectTransform& element, const std::string& sprite) {
    engine::Image& image = element.GetGameObject().AddComponent<engine::Image>();
    image.sprite = sprite;
    image.preserveAspect = true;
    return image;
}

// The border depends on an exact match of the sprite name: "ui/popup_panel" gets 96 on all four
// sides, any other name gets PanelBorder, 64. A new sprite with a different border needs its own
// case here.
engine::Image& UiKit::Panel(engine::RectTransform& element, const std::string& sprite) {
    engine::Image& image = element.GetGameObject().AddComponent<engine::Image>();
    image.sprite = sprite;
    image.type = engine::Image::Type::Sliced;
    image.sliceBorder = glm::vec4(sprite == "ui/popup_panel" ? 96.0f : PanelBorder);
    return image;
}

engine::Text& UiKit::Label(engine::RectTransform& element, const std::string& text, int size,
                           const engine::Color& color, engine::Alignment alignment, bool bold) {
    engine::Text& label = element.GetGameObject().AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetAlignment(alignment);
    label.color = color;
    // Without bold the font is not set at all, so the label keeps the Text component's default.
    if (bold) {
        label.SetFont(engine::FontLibrary::BoldFamily);
    }
    return label;
}

// The label starts out empty, and SetLocalisedText, on the same object, supplies the words from
// the ID given here.
engine::Text& UiKit::LocalisedLabel(engine::RectTransform& element, const std::string& textId, int size,
                                    const engine::Color& color, engine::Alignment alignment, bool bold) {
    engine::Text& label = Label(element, "", size, color, alignment, bold);
    element.GetGameObject().AddComponent<SetLocalisedText>().ID = textId;
    return label;
}

engine::Button& UiKit::TextButton(engine::SceneManager& scenes, engine::RectTransform& element,
                                  const std::string& sprite, const std::string& captionId) {
    engine::Image& image = element.GetGameObject().AddComponent<engine::Image>();
    image.sprite = sprite;
    image.type = engine::Image::Type::Sliced;
    image.sliceBorder = glm::vec4(ButtonBorder);
    engine::Button& button = element.GetGameObject().AddComponent<engine::Button>();
    // The caption is a child named after the button, so an element called "play" gets "playLabel".
    // Renaming the element later does not rename the caption.
    engine::RectTransform& captionElement = engine::UiFactory::CreateUiObject(
        scenes, element.GetGameObject().GetName() + "Label", &element.GetTransform());
    captionElement.Stretch(30.0f, 22.0f, 30.0f, 12.0f);
    engine::Text& label =
        LocalisedLabel(captionElement, captionId, 48, Palette::Plum, engine::Alignment::MiddleCenter, true);
    // The upper bound equals the font size passed above, so a long translation can shrink from 48
    // down to 24 but a short one does not grow.
    label.SetAutoSize(true, 24, 48);
    return button;
}

// The icon keeps its aspect ratio through Picture, unlike the sliced background of TextButton.
engine::Button& UiKit::IconButton(engine::RectTransform& element, const std::string& sprite) {
    Picture(element, sprite);
    return element.GetGameObject().AddComponent<engine::Button>();
}

engine::Toggle& UiKit::Switch(engine::SceneManager& scenes, engine::RectTransform& element) {
    // The element's own image is fully transparent, as the visible pictures sit on the two
    // children.
    engine::Image& hitArea = element.GetGameObject().AddComponent<engine::Image>();
    hitArea.color = engine::Color::Clear();
    engine::RectTransform& on = engine::UiFactory::CreateUiObject(scenes, "On", &element.GetTransform());
    on.Stretch();
    Picture(on, "ui/toggle_on");
    engine::RectTransform& off = engine::UiFactory::CreateUiObject(scenes, "Off", &element.GetTransform());
    off.Stretch();
    Picture(off, "ui/toggle_off");
    engine::Toggle& toggle = element.GetGameObject().AddComponent<engine::Toggle>();
    // The toggle is given both children, which lie stretched over the same area, so it must show
    // one at a time.
    toggle.graphic = &on.GetGameObject();
    toggle.offGraphic = &off.GetGameObject();
    return toggle;
}

} // namespace game
