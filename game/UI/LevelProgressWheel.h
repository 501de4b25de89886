#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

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

    engine::Handle<engine::Image> progressFill;
    engine::Handle<engine::Text> label;

private:
    struct Filled {
        engine::ObjectSlots::Id fill;
        int xp = 0;
        int level = 0;
        bool operator==(const Filled&) const = default;
    };

    void ShowLevel(int level);

    engine::Handle<LevelManager> _levelManager;
    int _shownLevel = -1; // nothing shown yet
    Filled _filled;       // the fill's id is none until it was first filled
    // The store's version when the level and XP were last read: they live in the store.
    std::uint64_t _readAt = 0;
};

} // namespace game
