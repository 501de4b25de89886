#pragma once

#include <array>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace game {

class ARPombleTarget;
class ARPombleTargetProjectile;
class PombleWibbet;

// The AR shooting gallery: the player taps where the pet should throw, targets float up one by
// one, and the stopwatch runs until ten are hit.
class ARPombleTargetsController final : public engine::Component {
public:
    static constexpr const char* HelpFlag = "hasShownTargetsHelp";
    static constexpr int TargetCount = 5;
    static constexpr int TargetsToHit = 10;
    static constexpr float SpawnSeconds = 5.0f;
    static constexpr float ThrowDelay = 0.3f;
    // The layers a shot's aim passes through: the pet's own, and what the pet ignores.
    static constexpr int PombleLayer = 11;
    static constexpr int IgnorePombleLayer = 12;

    engine::Handle<engine::GameObject> gamePanel;
    engine::Handle<engine::GameObject> targetsPanel;
    engine::Handle<engine::GameObject> startButton;
    engine::Handle<engine::Text> targetsRemainingText;
    engine::Handle<engine::Text> timeText;
    std::string targetProjectileTemplate;
    std::string explodeParticleTemplate;
    engine::Handle<engine::GameObject> helpPopUp;
    std::array<std::string, 3> targetTemplates;
    engine::Handle<PombleWibbet> pomble;
    bool inGame = false;
    float time = 0.0f;
    int totalTargets = TargetsToHit;
    int targetsHit = 0;
    engine::Handle<ARPombleTargetProjectile> targetProjectile;
    bool canShoot = false;
    std::vector<engine::Handle<ARPombleTarget>> spawnedTargets;
    std::vector<engine::Handle<ARPombleTarget>> pooledTargets;
    float spawnCooldown = SpawnSeconds;
    float spawnTimer = 0.0f;
    glm::vec3 shootPoint{0.0f};

    void Update() override;

    void InitGame();
    void StartGame();
    void StopGame();
    void DestroyGame();
    void HelpButtonPressed();
    void HitTarget(ARPombleTarget& target);
    void ShotDone();

private:
    void CreateProjectile();
    void CreateTargets();
    void ResetLabels();
    void WriteTime() const;
    void WriteRemaining() const;
    void Aim();
    void Shoot();
    void Launch();
    void SpawnTarget();
    void Pool(ARPombleTarget& target);
    void TurnPomble(float yaw) const;
};

} // namespace game
