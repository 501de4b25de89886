/*
 * Attaches the four gauge components to objects of an already built screen and collects the
 * pointers to them. BindGauge finds the parts of one gauge by name, a shared prefix plus a suffix,
 * and wires them into the component; BindGaugesRow runs it for each gauge and copies the results
 * into the row. A gauge whose root is absent leaves its entries null, and the others are still
 * bound.
 */
#include "game/Scenes/GaugesRowBuilder.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenBinding.h"
#include "engine/ui/Text.h"
#include "game/UI/BestieMeter.h"
#include "game/UI/HappyMeter.h"
#include "game/UI/HungerMeter.h"
#include "game/UI/SleepMeter.h"
#include "game/UI/UIManager.h"

namespace game {
namespace {

struct GaugeParts {
    engine::GameObject* root = nullptr;
    engine::GameObject* glow = nullptr;
};

// One gauge: the component on its root, reading the bar's fill and the percentage label and
// shaking the body with its animator.
template <class Gauge>
GaugeParts BindGauge(const engine::ScreenBinding& screen, const std::string& name, UIManager* uiManager) {
    // The prefix itself names the root, and the parts follow from it: "sleepMeter" leads to
    // "sleepMeterLabel", "sleepMeterFill", "sleepMeterBody", "sleepMeterAlert" and
    // "sleepMeterGlow".
    engine::GameObject* root = screen.Find(name);
    if (root == nullptr) {
        return {};
    }
    // Held by its base type, so Gauge must derive from MeterComponent.
    MeterComponent& gauge = root->AddComponent<Gauge>();
    gauge.uiManager = uiManager;
    gauge.label = screen.Get<engine::Text>(name + "Label");
    gauge.slider = screen.Get<engine::Image>(name + "Fill");
    gauge.animator = screen.Get<engine::Animator>(name + "Body");
    gauge.warningMark = screen.Find(name + "Alert");
    // The tutorial sends the player from gauge to gauge.
    if (uiManager != nullptr) {
        // The handler keeps the raw pointer, so the manager must outlive the clicks on this
        // screen.
        screen.OnClick(name, [uiManager] { uiManager->AdvanceTutorial(); });
    }
    return {root, screen.Find(name + "Glow")};
}

} // namespace

GaugesRow BindGaugesRow(const engine::ScreenBinding& screen, UIManager* uiManager) {
    GaugesRow built;
    const GaugeParts sleep = BindGauge<SleepMeter>(screen, "sleepMeter", uiManager);
    const GaugeParts hunger = BindGauge<HungerMeter>(screen, "hungerMeter", uiManager);
    const GaugeParts bestie = BindGauge<BestieMeter>(screen, "bestieMeter", uiManager);
    const GaugeParts happy = BindGauge<HappyMeter>(screen, "happyMeter", uiManager);
    built.sleepMeter = sleep.root;
    built.sleepMeterGlow = sleep.glow;
    built.hungerMeter = hunger.root;
    built.hungerMeterGlow = hunger.glow;
    built.bestieMeter = bestie.root;
    built.bestieMeterGlow = bestie.glow;
    built.happyMeter = happy.root;
    built.happyMeterGlow = happy.glow;
    // GaugeParts is the same for every gauge type and carries no typed component, so it is fetched
    // back from the root here, with a null root giving a null component.
    built.sleep = sleep.root != nullptr ? sleep.root->GetComponent<SleepMeter>() : nullptr;
    built.hunger = hunger.root != nullptr ? hunger.root->GetComponent<HungerMeter>() : nullptr;
    built.bestie = bestie.root != nullptr ? bestie.root->GetComponent<BestieMeter>() : nullptr;
    built.happy = happy.root != nullptr ? happy.root->GetComponent<HappyMeter>() : nullptr;
    return built;
}

} // namespace game
