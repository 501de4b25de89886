#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "engine/render/Color.h"
#include "engine/text/Alignment.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class SceneManager;
class Text;
class Toggle;
class Transform;
} // namespace engine

namespace game {

// The game's UI pieces in the house style, for scene builders and templates.
struct UiKit {
    static constexpr float PanelBorder = 64.0f;
    static constexpr float ButtonBorder = 60.0f;

    // An element placed by anchors, pivot, position and size (see RectTransform::Place).
    static engine::RectTransform& Element(engine::SceneManager& scenes, std::string name,
                                          engine::Transform& parent, glm::vec2 anchor, glm::vec2 pivot,
                                          glm::vec2 position, glm::vec2 size);
    static engine::Image& Picture(engine::RectTransform& element, const std::string& sprite);
    // A nine-sliced panel sprite ("ui/panel", "ui/popup_panel") over the element.
    static engine::Image& Panel(engine::RectTransform& element, const std::string& sprite);
    // A label filling the element.
    static engine::Text& Label(engine::RectTransform& element, const std::string& text, int size,
                               const engine::Color& color, engine::Alignment alignment, bool bold = false);
    // A label whose text is the localised text `textId`, refilled in the player's language.
    static engine::Text& LocalisedLabel(engine::RectTransform& element, const std::string& textId, int size,
                                        const engine::Color& color, engine::Alignment alignment,
                                        bool bold = false);
    // A pill button ("ui/button_pink" and its siblings) with a bold localised caption.
    static engine::Button& TextButton(engine::SceneManager& scenes, engine::RectTransform& element,
                                      const std::string& sprite, const std::string& captionId);
    // A round icon button ("ui/icon_close", "ui/icon_gear").
    static engine::Button& IconButton(engine::RectTransform& element, const std::string& sprite);
    // An on/off switch: "On" and "Off" children show the state.
    static engine::Toggle& Switch(engine::SceneManager& scenes, engine::RectTransform& element);
};

} // namespace game
