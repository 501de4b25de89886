#pragma once

#include <string>

namespace engine {
class GameObject;
class SceneManager;
class Transform;
} // namespace engine

namespace game {

// The besties of the catalogue as templates, each under its catalogue "template" name: a root
// "Bestie" with the Bestie component and a sphere for taps, and its first child "model" with the
// drawing and the animator (table assets/anim/bestie.json).
struct BestieTemplates {
    static constexpr const char* AnimatorTable = "bestie";
    static constexpr float TapRadius = 1.1f;

    // One template per catalogue bestie, and the dream bubble of the bedtime game.
    static void Register(engine::SceneManager& scenes);
    static engine::GameObject& Build(engine::SceneManager& scenes, engine::Transform* parent, int bestieId);
    static std::string SpriteFor(int bestieId);
};

} // namespace game
