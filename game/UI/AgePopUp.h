#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Dropdown;
}

namespace game {

class UIManager;

// The birth-year question of the first run: a hundred and one years, newest first. The answer is
// only logged.
class AgePopUp final : public engine::Component {
public:
    static constexpr int YearsOffered = 101;

    void Awake() override;
    void Start() override;
    void OkButtonPressed();

    engine::Handle<UIManager> uiManager;
    engine::Handle<engine::Dropdown> dropdown;
    int year = 2018; // the newest year offered

private:
    void Close();
};

} // namespace game
