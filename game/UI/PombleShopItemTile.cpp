/*
 * Switches one shop tile between a price, a state word and a locked look. The three Show methods
 * share the single Price label and go through ShowLock first, so a reused tile loses whatever its
 * last look left behind. Colours are separate: ShowLocked tints the tile itself, while after
 * ShowPrice or ShowStateWord the caller has to call Tint.
 */
#include "game/UI/PombleShopItemTile.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Utils/Constants.h"
#include "game/Utils/SetActiveIfAny.h"

namespace game {
namespace {

// The price sits right of its currency icon; state words use the whole banner.
constexpr float PriceBesideIconX = 34.0f;

void Paint(engine::Image* image, const engine::Color& colour) {
    if (image != nullptr) {
        image->color = colour;
    }
}

} // namespace

PombleShopItemTile::Look PombleShopItemTile::LookOf(State state) {
    switch (state) {
    case State::Equipped:
        return {{0.7176f, 0.8666f, 0.85f, 1.0f}, {1.0f, 0.85f, 0.0f, 1.0f}, {0.22f, 0.7215f, 0.6666f, 1.0f}};
    case State::Owned:
        return {{0.7176f, 0.8666f, 0.85f, 1.0f}, {0.8f, 1.0f, 0.98f, 1.0f}, {0.22f, 0.7215f, 0.6666f, 1.0f}};
    case State::NotOwned:
        return {{0.585f, 0.867f, 0.544f, 1.0f}, {0.888f, 0.98f, 0.875f, 1.0f}, {0.149f, 0.76f, 0.505f, 1.0f}};
    case State::Locked:
        // Locked leaves the switch for the return below it, which also gives any value outside the
        // enum a look.
        break;
    }
    return {{0.98f, 0.7215f, 0.764f, 1.0f}, {0.988f, 0.7725f, 0.8f, 1.0f}, {0.89f, 0.5f, 0.52f, 1.0f}};
}

void PombleShopItemTile::Tint(State newState) {
    state = newState;
    const Look look = LookOf(newState);
    Paint(Background, look.background);
    Paint(Border, look.border);
    Paint(Banners, look.banners);
}

// Moves the label sideways only; its y stays as the layout set it.
void PombleShopItemTile::PlacePrice(float x) {
    if (Price == nullptr) {
        return;
    }
    if (auto* rect = Price->GetGameObject().GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition({x, rect->GetAnchoredPosition().y});
    }
}

// The lock label and the price are never shown together, and the button takes clicks only while
// the lock is hidden.
void PombleShopItemTile::ShowLock(bool shown) {
    SetActiveIfAny(LockIcon, shown);
    if (LockLabel != nullptr) {
        LockLabel->GetGameObject().SetActive(shown);
    }
    if (Price != nullptr) {
        Price->GetGameObject().SetActive(!shown);
    }
    if (button != nullptr) {
        button->SetInteractable(!shown);
    }
}

void PombleShopItemTile::ShowPrice(int price, const std::string& currency) {
    ShowLock(false);
    if (Price != nullptr) {
        Price->SetText(std::to_string(price));
    }
    // ShowStateWord may have centred the label at 0 before, so the offset is set again each time.
    PlacePrice(PriceBesideIconX);
    // A currency that matches neither constant shows no icon, only the number.
    SetActiveIfAny(CandyIcon, currency == Constants::CANDY);
    SetActiveIfAny(IceCreamIcon, currency == Constants::ICECREAM);
}

void PombleShopItemTile::ShowStateWord(const std::string& word) {
    ShowLock(false);
    if (Price != nullptr) {
        Price->SetText(word);
    }
    PlacePrice(0.0f);
    SetActiveIfAny(CandyIcon, false);
    SetActiveIfAny(IceCreamIcon, false);
}

void PombleShopItemTile::ShowLocked(const std::string& unlockLevel) {
    ShowLock(true);
    SetActiveIfAny(CandyIcon, false);
    SetActiveIfAny(IceCreamIcon, false);
    if (LockLabel != nullptr) {
        LockLabel->SetText(unlockLevel);
    }
    Tint(State::Locked);
}

} // namespace game
