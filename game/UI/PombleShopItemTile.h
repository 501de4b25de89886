#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Color.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace game {

// One item of the character shop's grids. Its look says at a glance what the item is to the
// player: the active one, owned, buyable (with its price and currency) or locked by level.
class PombleShopItemTile final : public engine::Component {
public:
    enum class State { Equipped, Owned, NotOwned, Locked };

    struct Look {
        engine::Color background;
        engine::Color border;
        engine::Color banners;
    };
    static Look LookOf(State state);

    // The price and its currency's icon ("Candy" or "IceCreamCones"), for a buyable item.
    void ShowPrice(int price, const std::string& currency);
    // "selected" or "yours", centred, no currency icon.
    void ShowStateWord(const std::string& word);
    // Price and icons hidden, the lock and "level-small" + the level shown; no clicks.
    void ShowLocked(const std::string& unlockLevel);
    void Tint(State state);
    State GetState() const { return state; }

    engine::Handle<engine::Text> PombleName;
    engine::Handle<engine::Text> Price;
    engine::Handle<engine::GameObject> IceCreamIcon;
    engine::Handle<engine::GameObject> CandyIcon;
    engine::Handle<engine::Image> PombleIcon;
    engine::Handle<engine::Image> Background;
    engine::Handle<engine::Image> Banners;
    engine::Handle<engine::Image> Border;
    engine::Handle<engine::GameObject> LockIcon;
    engine::Handle<engine::Text> LockLabel;
    engine::Handle<engine::Button> button;
    int id = 0;

private:
    void ShowLock(bool shown);
    void PlacePrice(float x);

    State state = State::NotOwned;
};

} // namespace game
