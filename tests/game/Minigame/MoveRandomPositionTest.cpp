/*
 * Runs one decoration for 600 frames and checks on each that its target lies within 100 units of
 * the origin on both axes and that its step is no longer than its speed allows.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <set>
#include <utility>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/Minigame/MoveRandomPosition.h"
#include "support/EngineFixture.h"

namespace {

using testing_support::EngineFixture;

// A decoration wanders from target to target inside its box, never faster than its speed and
// never past a target.
TEST(MoveRandomPosition, WandersWithinItsBoxAtItsSpeed) {
    EngineFixture engine;
    // Filled in by the scene builder given to Load, and used only after Load returns.
    game::MoveRandomPosition* mover = nullptr;
    engine::RectTransform* rect = nullptr;
    engine.Load("decor", [&](engine::SceneManager& scenes) {
        engine::Transform& canvas = engine::UiFactory::CreateCanvas(scenes, "Canvas").GetTransform();
        rect = &engine::UiFactory::CreateUiObject(scenes, "Cloud", &canvas);
        mover = &rect->GetGameObject().AddComponent<game::MoveRandomPosition>();
        mover->speed = 300.0f;
    });
    std::set<std::pair<float, float>> targets;
    glm::vec2 last = rect->GetAnchoredPosition();
    for (int frame = 0; frame < 600; ++frame) {
        engine.RunFrames(1);
        const glm::vec3 target = mover->GetNewPosition();
        targets.insert({target.x, target.y});
        EXPECT_LE(std::abs(target.x), 100.0f);
        EXPECT_LE(std::abs(target.y), 100.0f);
        const glm::vec2 now = rect->GetAnchoredPosition();
        // One frame at 300 units a second is the longest step; the small extra absorbs float
        // rounding.
        EXPECT_LE(glm::distance(now, last), 300.0f * EngineFixture::FrameSeconds + 1e-3f);
        last = now;
    }
    // The set keeps a target held over many frames once, so six entries mean at least five new
    // choices.
    EXPECT_GT(targets.size(), 5u) << "it reaches targets and picks new ones";
}

} // namespace
