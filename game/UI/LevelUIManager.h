#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/time/Routine.h"

namespace engine {
class Burst;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
} // namespace engine

namespace game {

class NewLevelPopUpScreen;
class UIManager;

// The level road: one tile per level, a present on each level to come, a check on each level
// passed and a box on the levels that bring a pet. After a level-up it plays the reward: the
// road scrolls on, the present bursts, the gifts fly to the counters, then the popup tells what
// the level gives.
class LevelUIManager final : public engine::Component {
public:
    static constexpr float GiftLerpSpeed = 0.025f;
    // How eagerly the road glides to a level (the share of the way per second, over five).
    static constexpr float ScrollElasticity = 0.1f;

    void Awake() override;
    void Update() override;

    void InitialseLeveLScreen();
    void NewLevelTransition();
    void LerpLevel();
    void StartPomblePlaneAnimation();
    void SetScrollPosition(int level);
    void CenterToItem(int level);
    float CalculateNormalizedPositionY(int level) const;
    void CreateNewPopup(int level, bool isNewlvl);
    void CloseNewLevelPopUp();
    void DisableContainers();

    std::string tileFinished = "level/tile_finished";
    std::string tileNormal = "level/tile_normal";
    std::string tileSpecial = "level/tile_current";
    std::vector<engine::Handle<engine::GameObject>> tiles;
    std::vector<engine::Handle<engine::GameObject>> presents;
    std::vector<engine::Handle<engine::GameObject>> checks;
    std::vector<engine::Handle<engine::Burst>> particles;
    engine::Handle<engine::GameObject> iceCreamGift;
    engine::Handle<engine::GameObject> candyGift;
    engine::Handle<UIManager> uiManager;
    std::vector<int> levelContainingPomble{4, 10, 15};
    std::vector<engine::Handle<engine::GameObject>> pombleBoxes;
    engine::Handle<engine::RectTransform> pomblePlane;
    engine::Handle<engine::ScrollRect> scrollRect;
    engine::Handle<engine::GameObject> exitButton;
    engine::Handle<engine::GameObject> settingsButton;
    engine::Handle<NewLevelPopUpScreen> newLevelPopUp;

private:
    void InitialiseTiles(int playerLevel, bool isNewLevel);
    bool CarriesPomble(int level) const;
    void ShowNextPombleBox(bool shown);
    void SetTileSprite(int index, const std::string& sprite);
    void SetTileButtonEnabled(int index, bool enabled);
    engine::Routine ExplodeGift(int tile, int box);
    void LaunchGift(engine::GameObject* gift, engine::GameObject* present, engine::GameObject* counter);
    void DisableButtons();
    void EnableButtons();
    void SetCounterButtonsEnabled(bool enabled);
    void MovePlane();
    void GlideScroll();

    float lerp_target = 0.0f;
    bool lerp = false;
    bool startPomblePlaneAnimation = false;
    int pombleBoxIncrementer = 0;
};

} // namespace game
