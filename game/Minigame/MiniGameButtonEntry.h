#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/Minigame/MiniGameManager.h"

namespace engine {
class Button;
class GameObject;
} // namespace engine

namespace game {

// One game of the home's minigame lists: a click leaves for the game's scene through the home's
// gate, which checks the energy (or the pet's happiness) first.
class MiniGameButtonEntry final : public engine::Component {
public:
    explicit MiniGameButtonEntry(std::string miniGameName)
        : _miniGameName(std::move(miniGameName)) {}

    void Start() override;

    const std::string& GetMiniGameName() const { return _miniGameName; }

    engine::Handle<engine::GameObject> _isDailyChallengeVisual;

private:
    void OnClick();

    std::string _miniGameName;
    const MiniGameManager::MiniGameDescription* _minigameDescription = nullptr;
    engine::Handle<engine::Button> _button;
};

} // namespace game
