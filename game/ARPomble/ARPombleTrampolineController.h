#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace game {

class PombleWibbet;

// The AR trampoline game: the pet bounces, and the player keeps the trampoline under it by
// aiming the view. Each bounce scores; the game ends when the pet reaches the ground.
class ARPombleTrampolineController final : public engine::Component {
public:
    static constexpr const char* TrampolineTemplate = "ARTrampoline";
    static constexpr float FallenBelow = -0.5f;

    std::string trampolineTemplate = TrampolineTemplate;
    engine::Handle<engine::GameObject> gamePanel;
    engine::Handle<engine::GameObject> trampolinePanel;
    engine::Handle<engine::GameObject> startButton;
    engine::Handle<engine::Text> scoreText;
    engine::Handle<engine::GameObject> trampoline;
    engine::Handle<PombleWibbet> pomble;
    bool inGame = false;
    int score = 0;
    bool canMoveTrampoline = false;

    void Update() override;

    void InitGame();
    void StartGame();
    void StopGame();
    void DestroyGame();
    void Scored();
    void SetCanMoveTrampoline(bool b) { canMoveTrampoline = b; }

private:
    void PreparePomble();
    void SetPombleFalling(bool falling) const;
    void FollowTheView() const;
    void WriteScore() const;

    engine::Handle<engine::GameObject> _ground;
};

} // namespace game
