#pragma once

namespace engine {
class GameObject;
class SceneManager;
class Transform;
} // namespace engine

namespace game {

// The dream bubble (assets/screens/bubble.json), as the bedtime game instantiates it into its
// pool: a 200x200 button with the Bubble component, and under it the art (animator table
// assets/anim/bubble.json) with the shell, the burst and the little star.
struct BubbleTemplate {
    static constexpr const char* Name = "SleepBubble";
    static constexpr const char* File = "bubble.json";

    static engine::GameObject& Build(engine::SceneManager& scenes, engine::Transform* parent);
};

} // namespace game
