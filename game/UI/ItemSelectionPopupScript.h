#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace game {

// The character shop's item popup: what the item is and costs, and the buttons whose handlers the
// shop sets each time it opens the popup for an item.
class ItemSelectionPopupScript final : public engine::Component {
public:
    // Every handler of the three buttons goes, so that none carries an earlier item's.
    void RemoveHandlers() const;

    engine::Handle<engine::Text> ItemTitle;
    engine::Handle<engine::Image> ItemIcon;
    engine::Handle<engine::GameObject> CandyIcon;
    engine::Handle<engine::GameObject> IceCreamIcon;
    engine::Handle<engine::Text> Price;
    engine::Handle<engine::Button> BuyButton;
    engine::Handle<engine::Button> SwapButton;
    engine::Handle<engine::Button> ExitButton;
};

} // namespace game
