/*
 * Runs a timed round in which the pet throws one reusable projectile at moving targets. InitGame
 * builds the projectile and a pool of inactive targets, and StartGame begins the clock. During a
 * round, Update spawns targets from the pool and turns a press into Aim, Shoot and, after a delay,
 * Launch. The projectile reports back through ShotDone, which allows the next throw, and
 * HitTarget, which returns the target to the pool and ends the round at the full count.
 * DestroyGame removes the objects, so InitGame must run again before another StartGame.
 */
#include "game/ARPomble/ARPombleTargetsController.h"

#include <algorithm>
#include <cstdio>
#include <glm/geometric.hpp>
#include <sstream>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld3D.h"
#include "engine/physics/Rigidbody.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/store/Store.h"
#include "engine/ui/Text.h"
#include "game/ARPomble/ARPombleTarget.h"
#include "game/ARPomble/ARPombleTargetProjectile.h"
#include "game/Characters/PombleState.h"
#include "game/Characters/PombleWibbet.h"
#include "game/Misc/AnalyticsManager.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/UISoundsPlayer.h"
#include "game/Utils/SetActiveIfAny.h"

namespace game {
namespace {

constexpr glm::vec3 ProjectileRestingAt{0.0f, 0.8f, 0.0f};
// Both positions are in the root's local space, while the aim point is in world space.
constexpr glm::vec3 ProjectileLaunchAt{0.0f, 3.0f, 0.0f};
constexpr float TurnSpeed = 3.0f;
constexpr float FacingTheTargets = 180.0f;
constexpr float AimDistance = 1000.0f;
constexpr float ShotImpulse = 1.0f;
constexpr float SameSpot = 0.00001f;
// Indices into targetTemplates: the first two templates are used twice, the third once.
constexpr std::array<int, ARPombleTargetsController::TargetCount> TemplateOrder{0, 1, 2, 0, 1};
// These must match the strings that SetPatrolType compares, or a target will stand still.
constexpr std::array<const char*, 3> PatrolTypes{"horizontal", "vertical", "circular"};
// Where targets come up, in the AR root's space: the pet faces them with its back to the view.
constexpr float SpawnHalfWidth = 7.0f;
constexpr float SpawnLowest = 5.0f;
constexpr float SpawnHighest = 10.0f;
constexpr float SpawnNearest = 4.5f;
constexpr float SpawnFarthest = 6.5f;

AppManager& Hub() {
    return *AppManager::instance;
}

} // namespace

// Builds the objects once per visit; every round started afterwards reuses them.
void ARPombleTargetsController::InitGame() {
    Hub().GetAnalyticsManager().ReportARModeStarted("pizza_targets");
    SetActiveIfAny(gamePanel, false);
    SetActiveIfAny(targetsPanel, true);
    engine::GameObject* found = App().GetSceneManager().FindWithTag(PombleWibbet::Tag);
    pomble = found != nullptr ? found->GetComponent<PombleWibbet>() : nullptr;
    if (PombleWibbet* pet = pomble.Get()) {
        pet->SetState(PombleState::Idle);
    }
    Hub().GetUISoundsPlayer().StopMusic();
    CreateProjectile();
    CreateTargets();
    ResetLabels();
    if (engine::Text* remaining = targetsRemainingText.Get()) {
        remaining->GetGameObject().SetActive(false);
    }
    engine::Store& store = App().GetStore();
    if (helpPopUp != nullptr && !store.HasKey(HelpFlag)) {
        store.SetString(HelpFlag, "true");
        helpPopUp->SetActive(true);
    }
}

void ARPombleTargetsController::CreateProjectile() {
    engine::GameObject* made = App().GetSceneManager().Instantiate(targetProjectileTemplate, &GetTransform());
    // Assigned even when nothing was made, so no handle from an earlier visit lingers.
    targetProjectile = made != nullptr ? made->GetComponent<ARPombleTargetProjectile>() : nullptr;
    if (made == nullptr) {
        return;
    }
    made->GetTransform().SetLocalPosition(ProjectileRestingAt);
    if (ARPombleTargetProjectile* projectile = targetProjectile.Get()) {
        projectile->SetController(*this);
    }
    // Stays inactive until Launch.
    made->SetActive(false);
}

void ARPombleTargetsController::CreateTargets() {
    spawnedTargets.clear();
    pooledTargets.clear();
    for (const int index : TemplateOrder) {
        engine::GameObject* made = App().GetSceneManager().Instantiate(
            targetTemplates[static_cast<std::size_t>(index)], &GetTransform());
        if (made == nullptr) {
            continue;
        }
        // Numbered by pool size, so a template that fails to instantiate leaves no gap in the
        // names.
        made->SetName("target" + std::to_string(pooledTargets.size() + 1));
        made->GetTransform().SetLocalPosition(glm::vec3(0.0f));
        made->SetActive(false);
        pooledTargets.emplace_back(made->GetComponent<ARPombleTarget>());
    }
}

void ARPombleTargetsController::HelpButtonPressed() {
    if (helpPopUp != nullptr && !helpPopUp->IsActiveSelf()) {
        helpPopUp->SetActive(true);
    }
}

// Serves both InitGame and StartGame. The counts are reset before WriteRemaining, or the label
// would show the last round's score.
void ARPombleTargetsController::ResetLabels() {
    time = 0.0f;
    WriteTime();
    totalTargets = TargetsToHit;
    targetsHit = 0;
    WriteRemaining();
}

void ARPombleTargetsController::WriteTime() const {
    if (engine::Text* label = timeText.Get()) {
        char seconds[32];
        // Two decimals, so 12.5 reads "12.50"; snprintf cuts the text to fit the buffer.
        std::snprintf(seconds, sizeof seconds, "%.2f", static_cast<double>(time));
        label->SetText(Hub().Localise("time:") + seconds);
    }
}

void ARPombleTargetsController::WriteRemaining() const {
    if (engine::Text* label = targetsRemainingText.Get()) {
        label->SetText(std::to_string(targetsHit) + "/" + std::to_string(totalTargets));
    }
}

void ARPombleTargetsController::StartGame() {
    inGame = true;
    SetActiveIfAny(startButton, false);
    if (engine::Text* remaining = targetsRemainingText.Get()) {
        remaining->GetGameObject().SetActive(true);
    }
    ResetLabels();
    canShoot = true;
    spawnCooldown = SpawnSeconds;
    // Starting at the full cooldown makes the first Update of the round spawn a target at once
    // instead of after a wait.
    spawnTimer = SpawnSeconds;
    TurnPomble(FacingTheTargets);
}

void ARPombleTargetsController::TurnPomble(float yaw) const {
    if (PombleWibbet* pet = pomble.Get()) {
        pet->RotateTo({0.0f, yaw, 0.0f}, TurnSpeed);
    }
}

void ARPombleTargetsController::Update() {
    // The clock stops with the round, so the final time stays on the label until the next start.
    if (!inGame) {
        return;
    }
    time += App().GetTime().DeltaTime();
    WriteTime();
    const engine::Input& input = App().GetInput();
    // There is a single projectile, so presses are ignored until ShotDone sets canShoot again.
    if (canShoot && input.WasPointerPressed() && !input.IsPointerTakenByUi()) {
        Aim();
    }
    spawnTimer += App().GetTime().DeltaTime();
    if (spawnTimer >= spawnCooldown) {
        SpawnTarget();
    }
}

// Casts a ray from the camera through the pointer and keeps the world point it hits. If nothing
// lies within AimDistance there is no throw, and the player can press again at once.
void ARPombleTargetsController::Aim() {
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) {
        return;
    }
    // Every layer but these two, so the pet doesn't block the view of what is behind it.
    const std::uint32_t mask = engine::LayerMask::Everything & ~engine::LayerMask::Of(PombleLayer) &
                               ~engine::LayerMask::Of(IgnorePombleLayer);
    const std::optional<engine::RaycastHit> hit = engine::PhysicsWorld3D::For(App()).Raycast(
        camera->ScreenPointToRay(App().GetInput().GetPointerPosition()), AimDistance, mask);
    if (!hit) {
        return;
    }
    std::ostringstream line;
    line << "I'm looking at " << hit->GetGameObject().GetName() << " point:(" << hit->point.x << ", "
         << hit->point.y << ", " << hit->point.z << ")";
    App().GetLog().Write(line.str());
    shootPoint = hit->point;
    Shoot();
}

// Starts the throwing pose now and the projectile ThrowDelay later. canShoot is cleared here, not
// in Launch, so that presses during the delay can't queue more throws.
void ARPombleTargetsController::Shoot() {
    canShoot = false;
    if (PombleWibbet* pet = pomble.Get()) {
        pet->SetState(PombleState::ThrowAR);
    }
    Invoke("Launch", ThrowDelay, [this] {
        // The round may have ended during the delay.
        if (inGame) {
            Launch();
        }
    });
}

// Puts the projectile at its launch point and pushes it once toward shootPoint; WasShot then
// starts the flight timer that ends a shot which hits nothing.
void ARPombleTargetsController::Launch() {
    ARPombleTargetProjectile* projectile = targetProjectile.Get();
    if (projectile == nullptr) {
        return;
    }
    projectile->GetGameObject().SetActive(true);
    projectile->GetTransform().SetLocalPosition(ProjectileLaunchAt);
    if (auto* body = projectile->GetGameObject().GetComponent<engine::Rigidbody>()) {
        // The same body is thrown every time, so motion left from the last shot would add to the
        // new impulse.
        body->SetVelocity(glm::vec3(0.0f));
        body->SetAngularVelocity(glm::vec3(0.0f));
        const glm::vec3 toward = shootPoint - projectile->GetTransform().GetPosition();
        // Normalising a vector of almost no length would give a meaningless direction.
        if (glm::length(toward) > SameSpot) {
            body->AddForce(glm::normalize(toward) * ShotImpulse, engine::ForceMode::Impulse);
        }
    }
    projectile->WasShot();
}

// Reached from the projectile on contact or on timeout, whether or not a target was hit.
void ARPombleTargetsController::ShotDone() {
    canShoot = true;
    if (ARPombleTargetProjectile* projectile = targetProjectile.Get()) {
        projectile->GetGameObject().SetActive(false);
    }
}

// Takes the target that has waited longest in the pool, as Pool adds to the back.
void ARPombleTargetsController::SpawnTarget() {
    // Reset even when the pool is empty, so the next timed attempt comes a full cooldown later.
    spawnTimer = 0.0f;
    if (pooledTargets.empty()) {
        return;
    }
    // A copy, since erasing the front element would invalidate a reference to it.
    const engine::Handle<ARPombleTarget> next = pooledTargets.front();
    pooledTargets.erase(pooledTargets.begin());
    ARPombleTarget* target = next.Get();
    if (target == nullptr) {
        return;
    }
    engine::Random& random = App().GetRandom();
    const float x = random.Range(-SpawnHalfWidth, SpawnHalfWidth);
    const float y = random.Range(SpawnLowest, SpawnHighest);
    const float z = random.Range(SpawnNearest, SpawnFarthest);
    target->GetTransform().SetLocalPosition({x, y, z});
    // Comes after the position is set, because the patrol bounds are measured from it. The upper
    // bound is exclusive, giving indices 0 to 2.
    target->SetPatrolType(PatrolTypes[static_cast<std::size_t>(random.Range(0, 3))]);
    target->GetGameObject().SetActive(true);
    spawnedTargets.push_back(next);
}

// Leaves the effect where the target was, pools the target and counts the hit. Short of the total,
// a replacement comes up at once and the spawn timer starts over; at the total, the round ends.
void ARPombleTargetsController::HitTarget(ARPombleTarget& target) {
    engine::Transform& at = target.GetTransform();
    if (engine::GameObject* effect =
            App().GetSceneManager().Instantiate(explodeParticleTemplate, &GetTransform())) {
        effect->GetTransform().SetLocalPosition(at.GetLocalPosition());
        effect->GetTransform().SetLocalRotation(at.GetLocalRotation());
    }
    Pool(target);
    ++targetsHit;
    WriteRemaining();
    if (targetsHit == totalTargets) {
        StopGame();
    } else {
        SpawnTarget();
    }
}

void ARPombleTargetsController::Pool(ARPombleTarget& target) {
    target.GetGameObject().SetActive(false);
    const engine::Handle<ARPombleTarget> handle(&target);
    std::erase(spawnedTargets, handle);
    // Keeps a target from being listed twice, which would let SpawnTarget bring up one that is
    // already out.
    if (std::find(pooledTargets.begin(), pooledTargets.end(), handle) == pooledTargets.end()) {
        pooledTargets.push_back(handle);
    }
}

// Returns the targets still out to the pool for the next round and turns the pet back from them.
void ARPombleTargetsController::StopGame() {
    inGame = false;
    SetActiveIfAny(startButton, true);
    if (engine::Text* remaining = targetsRemainingText.Get()) {
        remaining->GetGameObject().SetActive(false);
    }
    // Walks a copy, because Pool erases from spawnedTargets and would invalidate the loop's
    // iterators.
    for (const engine::Handle<ARPombleTarget>& spawned : std::vector(spawnedTargets)) {
        if (ARPombleTarget* target = spawned.Get()) {
            Pool(*target);
        }
    }
    // Drops handles whose target no longer exists, which the loop skips.
    spawnedTargets.clear();
    TurnPomble(0.0f);
}

void ARPombleTargetsController::DestroyGame() {
    if (inGame) {
        StopGame();
    }
    // A throw may still be waiting out its delay, and its callback uses this controller.
    CancelInvoke("Launch");
    SetActiveIfAny(gamePanel, true);
    SetActiveIfAny(targetsPanel, false);
    engine::SceneManager& scenes = App().GetSceneManager();
    if (ARPombleTargetProjectile* projectile = targetProjectile.Get()) {
        scenes.Destroy(projectile->GetGameObject());
    }
    // Both lists are walked so that a target is destroyed whether it was out or pooled.
    for (const auto* list : {&spawnedTargets, &pooledTargets}) {
        for (const engine::Handle<ARPombleTarget>& target : *list) {
            if (ARPombleTarget* made = target.Get()) {
                scenes.Destroy(made->GetGameObject());
            }
        }
    }
    spawnedTargets.clear();
    pooledTargets.clear();
}

} // namespace game
