#include "game/Scenes/FoodTemplates.h"

#include "engine/app/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Food/FoodDrag.h"
#include "game/Food/FoodManager.h"
#include "game/Scenes/HomeLayout.h"

namespace game {
namespace {

// Over the plates and the pet, which a food is carried across.
constexpr int FoodOrder = 20;
// The part of the square picture the food fills, for picking it up.
constexpr float GraspShare = 0.8f;
constexpr float GraspDepth = 0.2f;

// The picture's size before the drag's scale, so that on its plate it stands as big as the
// layout wants it.
float PictureSize() {
    const HomeLayout& layout = HomeLayout::Get();
    return layout.foodPixels / layout.pixelsPerUnit / FoodDrag::DragScale;
}

engine::GameObject& BuildFood(engine::SceneManager& scenes, engine::Transform* parent, const Food& food) {
    engine::GameObject& root = scenes.CreateObject(food.templateName, parent);
    const float size = PictureSize();
    engine::SpriteRenderer& picture = root.AddComponent<engine::SpriteRenderer>();
    picture.sprite = food.sprite;
    picture.size = glm::vec2(size);
    picture.sortingOrder = FoodOrder;
    root.AddComponent<engine::BoxCollider>().SetSize({size * GraspShare, size * GraspShare, GraspDepth});
    root.AddComponent<FoodDrag>().foodID = food.id;
    return root;
}

} // namespace

void RegisterFoodTemplates(engine::SceneManager& scenes) {
    const FoodCatalogue foods = LoadFoodCatalogue(engine::Application::AssetPath(FoodManager::CatalogueFile),
                                                  engine::Application::Current().GetLog());
    for (const Food& food : foods) {
        scenes.RegisterTemplate(
            food.templateName,
            [food](engine::SceneManager& s, engine::Transform* parent) -> engine::GameObject& {
                return BuildFood(s, parent, food);
            });
    }
}

} // namespace game
