/*
 * Holds the shell game's scene references, its round state and the two coroutines that carry a
 * round from start to result. The public flags say what the player may do now, while the private
 * resize state and routine handle track work that spans frames.
 */
#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/time/Routine.h"
#include "engine/time/RoutineScheduler.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace game {

class ARPombleBox;
class PombleWibbet;

// The AR shell game: the pet hides in the middle one of three boxes, the boxes swap places seven
// times, and the player lifts a lid. Box 2 always holds the pet.
class ARPombleShuffleController final : public engine::Component {
public:
    static constexpr const char* BoxTemplate = "ARPombleBox";
    static constexpr const char* HelpFlag = "hasShownShuffleHelp";
    // Relative to the root: at ShrunkRootScale a box measures 22 * 0.05 = 1.1 in the parent's
    // space.
    static constexpr float BoxScale = 22.0f;
    static constexpr float RootScale = 0.1f;
    static constexpr float ShrunkRootScale = 0.05f;
    static constexpr int Swaps = 7;

    std::string boxTemplate = BoxTemplate;
    engine::Handle<engine::GameObject> gamePanel;
    engine::Handle<engine::GameObject> shufflePanel;
    engine::Handle<engine::GameObject> startButton;
    engine::Handle<engine::Text> statusText;
    std::string correctParticleTemplate;
    engine::Handle<engine::GameObject> helpPopUp;
    engine::Handle<PombleWibbet> pomble;
    engine::Handle<ARPombleBox> box1;
    engine::Handle<ARPombleBox> box2;
    engine::Handle<ARPombleBox> box3;
    bool inGame = false;
    // Counts down one per frame in Shuffle, before the swaps; the number of swaps comes from
    // Swaps.
    int movesRemaining = 0;
    // True from the end of Shuffle until a box is hit or the game stops.
    bool canPick = false;
    engine::Handle<ARPombleBox> selectedBox;
    bool isFirstSwap = true;
    std::array<std::string, 3> correctStrings;
    std::array<std::string, 2> incorrectStrings;

    void Start() override;
    void Update() override;

    void InitGame();
    void StartGame();
    void StopGame();
    void DestroyGame();
    void HelpButtonPressed();

private:
    // None means the scale is settled, and Resize then returns at once.
    enum class RootResize { None, Shrinking, Growing };

    void FindPomble();
    ARPombleBox* CreateBox(int number, float x);
    void ShowHelpTheFirstTime();
    void Resize();
    void PickABox();
    void Swap();
    void SetStatus(const std::string& text) const;
    void SetPombleVisible(bool visible) const;
    engine::Routine Shuffle();
    engine::Routine Reveal();

    RootResize _resize = RootResize::None;
    float _resizeProgress = 0.0f;
    // Whichever of Shuffle or Reveal was started last; stop it before starting another.
    engine::RoutineHandle _routine;
};

} // namespace game
