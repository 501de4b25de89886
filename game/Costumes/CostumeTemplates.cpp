/*
 * Makes every model in the costume table available as a template under its own name. Registration
 * only stores a builder; when run, it creates a root with the Costume and a child with the
 * animator, the squashable mesh and the picture. The models share one animation table.
 */
#include "game/Costumes/CostumeTemplates.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkinnedMesh.h"
#include "engine/app/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SpriteMesh.h"
#include "game/Characters/PombleRig.h"
#include "game/Costumes/Costume.h"
#include "game/GameData/Config/CostumeConfig.h"
#include "game/Misc/CostumeManager.h"

namespace game {
namespace {

using Table = std::shared_ptr<const engine::AnimatorController>;

// In front of the face: masks and glasses go over the eyes.
constexpr float CostumeDepth = -0.006f;

// "home/costumes/costume_3" for a costume's first model, "..._alt" for its second; the empty
// costume draws nothing.
std::string ArtOf(const CostumeConfig& costume, std::size_t model) {
    if (costume.Id == CostumeManager::NoCostume) {
        return {};
    }
    // Any model after the first gets the same suffix, so a third would use the second's picture.
    return "home/costumes/costume_" + std::to_string(costume.Id) + (model > 0 ? "_alt" : "");
}

engine::GameObject& BuildCostume(engine::SceneManager& scenes, engine::Transform* parent,
                                 const std::string& name, const std::string& art, const Table& table) {
    engine::GameObject& root = scenes.CreateObject(name, parent);
    root.AddComponent<Costume>();
    // Costume::Awake searches the children for the animator and the mesh, so this child must have
    // both by the time Awake runs.
    engine::GameObject& model = scenes.CreateObject("costumeModel", &root.GetTransform());
    model.AddComponent<engine::Animator>().SetController(table);
    PombleRig::AddSquashShapes(model.AddComponent<engine::SkinnedMesh>());
    PombleRig& rig = model.AddComponent<PombleRig>();
    // Without art only the picture layer is left out; the animator and mesh are still there for
    // Costume to drive.
    if (!art.empty()) {
        rig.layers.push_back(
            &PombleRig::AddCanvasLayer(scenes, model.GetTransform(), "costume", art, CostumeDepth));
    }
    return root;
}

} // namespace

void RegisterCostumeTemplates(engine::SceneManager& scenes, const Table& petAnimations) {
    engine::Log& log = engine::Application::Current().GetLog();
    for (const CostumeConfig& costume :
         LoadCostumeCatalogue(engine::Application::AssetPath(CostumeManager::TableFile), log)) {
        for (std::size_t model = 0; model < costume.Models.size(); ++model) {
            const std::string name = costume.Models[model];
            const std::string art = ArtOf(costume, model);
            scenes.RegisterTemplate(
                name,
                [name, art, petAnimations](engine::SceneManager& s, engine::Transform* parent)
                    -> engine::GameObject& { return BuildCostume(s, parent, name, art, petAnimations); });
        }
    }
}

} // namespace game
