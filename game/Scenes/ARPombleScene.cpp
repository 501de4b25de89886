/*
 * Builds the AR mode in stages: the shared managers, the view, the AR root and the plane
 * generator, then the screens, and last the links between them. The root object carries the main
 * controller and the four mini-game controllers; each binder fills one controller's fields from
 * the canvas and makes its buttons call that controller. Templates are handed over by name, so
 * they have to be registered before a game makes one. The click handlers hold plain references to
 * the controllers, which must therefore live as long as the buttons can be pressed.
 */
#include "game/Scenes/ARPombleScene.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/ScreenBinding.h"
#include "engine/ui/Text.h"
#include "game/ARPomble/ARPombleController.h"
#include "game/ARPomble/ARPombleFood.h"
#include "game/ARPomble/ARPombleFoodController.h"
#include "game/ARPomble/ARPombleShuffleController.h"
#include "game/ARPomble/ARPombleTargetsController.h"
#include "game/ARPomble/ARPombleTrampolineController.h"
#include "game/Scenes/ARPombleTemplates.h"
#include "game/Scenes/ARViewKit.h"
#include "game/Scenes/ApplicationObject.h"
#include "game/Scenes/ScreenFiles.h"
#include "game/Social/SSPreviewAndSave.h"
#include "game/UI/ArWarningPopUp.h"
#include <array>
#include <string>

namespace game {
namespace {

// Until the root stands on a plane it waits far under the floor, out of every ray's reach.
constexpr glm::vec3 RootBeforeAnyPlane{0.0f, -100.0f, 0.0f};
// The foods sit low in the view, a hand's breadth from the lens.
constexpr glm::vec3 FoodHolderAt{0.0f, -0.075f, 0.2f};
// Foods 0.02 wide, set 0.03 apart, leave a gap of 0.01 between neighbours; raise the size past the
// spacing and their colliders overlap.
constexpr float FoodSize = 0.02f;
constexpr float FoodSpacing = 0.03f;
constexpr float FoodMass = 0.4f;
constexpr int FoodOrder = 40;
// Makes one food under the holder, x being its offset along the row. The sprite's short name
// serves twice: "apple" names the object food_apple and picks the picture home/food/apple.
void AddFood(engine::SceneManager& scenes, engine::Transform& holder, const char* sprite, float x) {
    engine::GameObject& item = scenes.CreateObject(std::string("food_") + sprite, &holder);
    item.SetTag(ARPombleFood::Tag);
    item.GetTransform().SetLocalPosition({x, 0.0f, 0.0f});
    auto& body = item.AddComponent<engine::Rigidbody>();
    // A kinematic body is not pulled by gravity, so the food stays in its place on the holder
    // until something makes the body dynamic.
    body.SetKinematic(true);
    body.SetMass(FoodMass);
    auto& collider = item.AddComponent<engine::SphereCollider>();
    // Half the picture's size: a radius of 0.01 makes the sphere exactly as wide as the food
    // looks.
    collider.SetRadius(FoodSize / 2.0f);
    collider.SetLayer(ARPombleFood::Layer);
    auto& picture = item.AddComponent<engine::SpriteRenderer>();
    picture.sprite = std::string("home/food/") + sprite;
    picture.size = glm::vec2(FoodSize);
    picture.sortingOrder = FoodOrder;
    // The food keeps a pointer to the body made above on the same object, so that body must not be
    // removed while the food is in use.
    item.AddComponent<ARPombleFood>().rigidBody = &body;
}

// The holder is a child of the view, so the foods follow the player's turning and keep their place
// on the screen.
engine::GameObject& AddFoodHolder(engine::SceneManager& scenes, engine::Camera& view) {
    engine::GameObject& holder = scenes.CreateObject("foodHolder", &view.GetTransform());
    holder.GetTransform().SetLocalPosition(FoodHolderAt);
    constexpr std::array<const char*, 3> Foods{"apple", "cookie", "banana"};
    for (std::size_t i = 0; i < Foods.size(); ++i) {
        // Centres the row on the holder: indices 0, 1 and 2 give x of -0.03, 0 and 0.03. The 1.0
        // is the middle index of three foods and has to change with their number.
        AddFood(scenes, holder.GetTransform(), Foods[i], (static_cast<float>(i) - 1.0f) * FoodSpacing);
    }
    // The foods start hidden; the food controller receives this holder in BindFood.
    holder.SetActive(false);
    return holder;
}

// Creates the object that all five AR controllers share; the mini-game controllers join it later
// in Build, once there is a canvas to bind them to.
ARPombleController& AddRoot(engine::SceneManager& scenes) {
    engine::GameObject& root = scenes.CreateObject("ARRoot");
    root.GetTransform().SetPosition(RootBeforeAnyPlane);
    // Children of the root inherit this scale, so a prop 2 units wide comes out 0.2 wide in the
    // world.
    root.GetTransform().SetLocalScale(glm::vec3(ARPombleScene::RootScale));
    root.AddComponent<SSPreviewAndSave>();
    return root.AddComponent<ARPombleController>();
}

// The panels and the capture button are stored just as Find returns them, without a check here.
void BindScreens(const engine::ScreenBinding& screen, ARPombleController& controller) {
    controller.setupPanel = screen.Find("setupPanel");
    controller.bottomPanel = screen.Find("bottomPanel");
    controller.placePanel = screen.Find("placePanel");
    controller.gamePanel = screen.Find("gamePanel");
    controller.captureButton = screen.Find("captureButton");
    screen.OnClick("placeButton", [&controller] { controller.InitGame(); });
    screen.OnClick("captureButton", [&controller] { controller.OnScreenshotButtonPressed(); });
    // Two buttons are called exitButton, so the panel's name in the path tells them apart. Each
    // has its own way out, one from the setup and one from the running game.
    screen.OnClick("setupPanel/exitButton", [&controller] { controller.ReturnToMainMenuFromSetup(); });
    screen.OnClick("danceButton", [&controller] { controller.Dance(); });
    screen.OnClick("setupButton", [&controller] { controller.ResetToSetupMenu(); });
    screen.OnClick("gamePanel/exitButton", [&controller] { controller.ReturnToMainMenuFromGame(); });
}

// The shuffle game shares gamePanel with the main controller and the other mini-games, so a change
// to that panel's state is seen by all of them.
void BindShuffle(const engine::ScreenBinding& screen, ARPombleShuffleController& shuffle) {
    shuffle.gamePanel = screen.Find("gamePanel");
    shuffle.shufflePanel = screen.Find("shufflePanel");
    shuffle.startButton = screen.Find("shufflePanel/startButton");
    shuffle.statusText = screen.Get<engine::Text>("shufflePanel/statusText");
    shuffle.helpPopUp = screen.Find("shufflePanel/helpPopUp");
    // Only the success burst needs a name here; the box's template name is a constant of the
    // controller itself.
    shuffle.correctParticleTemplate = ARPombleTemplates::CorrectEffect;
    screen.OnClick("shuffleButton", [&shuffle] { shuffle.InitGame(); });
    screen.OnClick("shufflePanel/startButton", [&shuffle] { shuffle.StartGame(); });
    screen.OnClick("shufflePanel/backButton", [&shuffle] { shuffle.DestroyGame(); });
    screen.OnClick("shufflePanel/helpButton", [&shuffle] { shuffle.HelpButtonPressed(); });
    // The pop-up is looked up through the field at each click, not captured, so the handler
    // follows the field's current value and does nothing when it is empty.
    screen.OnClick("shufflePanel/helpPopUp/helpPanel/helpCloseButton", [&shuffle] {
        if (engine::GameObject* help = shuffle.helpPopUp.Get()) {
            help->SetActive(false);
        }
    });
}

// Unlike the other mini-games, this one has no start button to bind: the feed button's InitGame is
// the only entry wired here. Its foods come from the scene through the holder, not from templates.
void BindFood(const engine::ScreenBinding& screen, ARPombleFoodController& food, engine::GameObject& holder) {
    food.gamePanel = screen.Find("gamePanel");
    food.foodPanel = screen.Find("foodPanel");
    food.foodHolder = &holder;
    food.helpPopUp = screen.Find("foodPanel/helpPopUp");
    screen.OnClick("feedButton", [&food] { food.InitGame(); });
    screen.OnClick("foodPanel/backButton", [&food] { food.DestroyGame(); });
    screen.OnClick("foodPanel/helpButton", [&food] { food.HelpButtonPressed(); });
    screen.OnClick("foodPanel/helpPopUp/helpPanel/helpCloseButton", [&food] {
        if (engine::GameObject* help = food.helpPopUp.Get()) {
            help->SetActive(false);
        }
    });
}

// Binds the game that needs the most templates: one projectile, one burst and a set of targets,
// all given as names that ARPombleTemplates registers.
void BindTargets(const engine::ScreenBinding& screen, ARPombleTargetsController& targets) {
    targets.gamePanel = screen.Find("gamePanel");
    targets.targetsPanel = screen.Find("targetsPanel");
    targets.startButton = screen.Find("targetsPanel/startButton");
    targets.targetsRemainingText = screen.Get<engine::Text>("targetsRemainingText");
    targets.timeText = screen.Get<engine::Text>("timeText");
    targets.helpPopUp = screen.Find("targetsPanel/helpPopUp");
    targets.targetProjectileTemplate = ARPombleTemplates::Projectile;
    targets.explodeParticleTemplate = ARPombleTemplates::ExplodeEffect;
    // The bound is the controller's own number of slots, so it must not exceed the three names in
    // Targets.
    for (std::size_t i = 0; i < targets.targetTemplates.size(); ++i) {
        targets.targetTemplates[i] = ARPombleTemplates::Targets[i];
    }
    screen.OnClick("targetsButton", [&targets] { targets.InitGame(); });
    screen.OnClick("targetsPanel/startButton", [&targets] { targets.StartGame(); });
    screen.OnClick("targetsPanel/backButton", [&targets] { targets.DestroyGame(); });
    screen.OnClick("targetsPanel/helpButton", [&targets] { targets.HelpButtonPressed(); });
    screen.OnClick("targetsPanel/helpPopUp/helpPanel/helpCloseButton", [&targets] {
        if (engine::GameObject* help = targets.helpPopUp.Get()) {
            help->SetActive(false);
        }
    });
}

// This game has no help pop-up and takes no template name, since the trampoline's name is a
// constant of its controller.
void BindTrampoline(const engine::ScreenBinding& screen, ARPombleTrampolineController& trampoline) {
    trampoline.gamePanel = screen.Find("gamePanel");
    trampoline.trampolinePanel = screen.Find("trampolinePanel");
    trampoline.startButton = screen.Find("trampolinePanel/startButton");
    trampoline.scoreText = screen.Get<engine::Text>("scoreText");
    screen.OnClick("trampolineButton", [&trampoline] { trampoline.InitGame(); });
    screen.OnClick("trampolinePanel/startButton", [&trampoline] { trampoline.StartGame(); });
    screen.OnClick("trampolinePanel/backButton", [&trampoline] { trampoline.DestroyGame(); });
}

// Adds the pop-up's component here in code, so the screen file only has to provide the object and
// its two buttons.
void BindWarning(const engine::ScreenBinding& screen) {
    engine::GameObject* popUp = screen.Find("arWarningPopUp");
    // AddComponent needs a real object, so without the pop-up neither of its buttons is wired.
    if (popUp == nullptr) {
        return;
    }
    auto& warning = popUp->AddComponent<ArWarningPopUp>();
    screen.OnClick("arWarningBackButton", [&warning] { warning.Close(); });
    screen.OnClick("arWarningContinueButton", [&warning] { warning.ARModeClose(); });
}

} // namespace

// The view has to exist before the plane generator and the food holder, which both take it, and
// the root before the generator, which moves it.
void ARPombleScene::Build(engine::SceneManager& scenes) {
    BuildApplicationObject(scenes);
    // The foods wait just in front of the lens.
    engine::Camera& view = ARViewKit::AddView(scenes, "ARCamera", 0.01f);
    ARPombleController& controller = AddRoot(scenes);
    // The root's transform is the generator's anchor: this is what brings the root up from its
    // waiting place onto a found surface.
    controller.generatePlanes = &ARViewKit::AddPlaneGenerator(scenes, view, &controller.GetTransform());
    engine::GameObject* canvas = ScreenFiles::Build(scenes, "ar.json", nullptr);
    // Without the canvas the scene keeps its view, root and plane generator, but no mini-game
    // controller, food or button is made.
    if (canvas == nullptr) {
        return;
    }
    // This binding lives only until Build returns; that is enough, because the handlers capture
    // the controllers and not the binding.
    const engine::ScreenBinding screen(*canvas, engine::Application::Current().GetLog());
    BindScreens(screen, controller);
    BindShuffle(screen, controller.GetGameObject().AddComponent<ARPombleShuffleController>());
    BindTargets(screen, controller.GetGameObject().AddComponent<ARPombleTargetsController>());
    BindTrampoline(screen, controller.GetGameObject().AddComponent<ARPombleTrampolineController>());
    // C++ does not fix which of these two arguments is evaluated first, so neither may come to
    // depend on the other.
    BindFood(screen, controller.GetGameObject().AddComponent<ARPombleFoodController>(),
             AddFoodHolder(scenes, view));
    BindWarning(screen);
}

} // namespace game
