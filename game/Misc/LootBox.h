#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
class BoxCollider;
class Burst;
class GameObject;
} // namespace engine

namespace game {

class UIManager;

// The box a newly bought pet comes in: it stands in the room until the player taps it, then
// shakes open with sparkles and lets the pet out, happy.
class LootBox final : public engine::Component {
public:
    static constexpr const char* TemplateName = "LootBox";
    static constexpr const char* OpenState = "Open";
    static constexpr float SparklesAt = 0.01f;
    static constexpr float OpenAnimationAt = 0.25f;
    static constexpr float PombleOutAt = 2.7f;
    static constexpr float GoneAt = 6.0f;

    void Awake() override;
    void Start() override;
    void Update() override;

    void SetPombleID(int id) { pombleID = id; }
    void OpenLootBox();

    engine::Handle<engine::Animator> anim;
    engine::Handle<engine::Burst> particles;
    bool isOpened = false;
    engine::Handle<engine::BoxCollider> boxCollider;
    engine::Handle<engine::GameObject> modLootBoxGeo;
    engine::Handle<UIManager> uiManager;
    int pombleID = 0;

private:
    bool WasTapped() const;
    void LetPombleOut();
};

} // namespace game
