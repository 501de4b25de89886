#pragma once

#include "engine/core/Component.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

class LevelManager;

// The small ring of the top panel: filled by the progress towards the next level, with the
// level number in its centre. Full at the top level.
class LevelProgressWheel final : public engine::Component {
public:
    void Start() override;
    void Update() override;

    engine::Image* progressFill = nullptr;
    engine::Text* label = nullptr;

private:
    void ShowLevel(int level);

    LevelManager* _levelManager = nullptr;
    int _shownLevel = -1; // nothing shown yet
};

} // namespace game
