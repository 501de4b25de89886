#pragma once

namespace engine {
class ScreenBinding;
}

namespace game {

class UIManager;

// Binds the home's offers to the screen manager: the bedroom's energy buttons (an advertisement
// or candy) and the popups for a pet or bestie that cannot play and a player short of energy,
// candy or cones (assets/screens/*_popup.json, included from home.json).
void BindHomeOffers(const engine::ScreenBinding& screen, UIManager& ui);

} // namespace game
