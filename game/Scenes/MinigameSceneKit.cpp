/*
 * Builds the screens that all minigames share and connects them to the game's controller. One
 * canvas comes from a screen file; each binder then finds its part by name, adds the component
 * that runs it and ties the buttons to that component or to the controller. A screen that isn't
 * found is skipped without stopping the others. The button handlers hold plain references and
 * pointers, so the controller and the screen components must live as long as the buttons.
 */
#include "game/Scenes/MinigameSceneKit.h"

#include <utility>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenBinding.h"
#include "engine/ui/Text.h"
#include "game/Minigame/LocalLeaderboardScreen.h"
#include "game/Minigame/MiniGameController.h"
#include "game/Minigame/MinigameCompleteScreen.h"
#include "game/Minigame/MinigameKeepPlayingScreen.h"
#include "game/Minigame/MinigameQuitScreen.h"
#include "game/Scenes/ScreenFiles.h"
#include "game/UI/OutOfCurrencyPopUp.h"

namespace game {
namespace {

// Passes a null object through as a null component, so a binder can look up, attach and then test
// just once.
template <class T> T* AddTo(engine::GameObject* object) {
    return object != nullptr ? &object->AddComponent<T>() : nullptr;
}

// The names below one of the screens, where a name such as "scoreText" repeats in another.
engine::ScreenBinding PartOf(engine::GameObject& root) {
    return engine::ScreenBinding(root, engine::Application::Current().GetLog());
}

void BindTopBar(const engine::ScreenBinding& screen, MiniGameController& controller) {
    controller.topBar = screen.Get<engine::RectTransform>("topBar");
    controller.scoreHolder = screen.Get<engine::RectTransform>("scoreHolder");
    controller.candyHolder = screen.Get<engine::RectTransform>("candyHolder");
    controller.scoreImage = screen.Get<engine::RectTransform>("scoreImage");
    controller.scoreCandyImage = screen.Get<engine::RectTransform>("scoreCandyImage");
    controller.currentScoreText = screen.Get<engine::Text>("currentScoreText");
    controller.currentConesText = screen.Get<engine::Text>("currentConesText");
    controller.closeButton = screen.Find("closeButton");
    // Closing asks first: the button opens the quit screen, whose own buttons decide.
    screen.OnClick("closeButton", [&controller] { controller.OpenQuitScreen(); });
}

void BindCompleteScreen(const engine::ScreenBinding& screen, MiniGameController& controller,
                        std::function<void()> replay) {
    // The controller gets the screen object even if the lookup fails, in which case the field
    // becomes null and the buttons below are left unbound.
    controller.miniGameCompleteScreen = screen.Find("miniGameCompleteScreen");
    MinigameCompleteScreen* complete = AddTo<MinigameCompleteScreen>(controller.miniGameCompleteScreen);
    if (complete == nullptr) {
        return;
    }
    // The keep-playing screen has a scoreText too, so the names are searched below this root only.
    const engine::ScreenBinding part = PartOf(*controller.miniGameCompleteScreen);
    complete->rewardText = part.Get<engine::Text>("rewardText");
    complete->scoreText = part.Get<engine::Text>("scoreText");
    complete->highText = part.Get<engine::Text>("highText");
    complete->adButton = part.Find("adButton");
    complete->replayButton = part.Find("replayButton");
    complete->leaderboardButton = part.Find("leaderboardButton");
    complete->bigSplash = part.Find("bigSplash");
    complete->adSplash = part.Find("adSplash");
    complete->leaderboardSplash = part.Find("leaderboardSplash");
    part.OnClick("adButton", [complete] { complete->PlayAd(); });
    part.OnClick("leaderboardButton", [complete] { complete->ShowLeaderboard(); });
    part.OnClick("exitButton", [complete] { complete->ExitMinigame(); });
    // An empty function counts as false, so a game that passes no replay gets the controller's
    // restart. Exactly one of the two handlers is bound, and a given replay is moved into the
    // button since it isn't needed here again.
    if (replay) {
        part.OnClick("replayButton", std::move(replay));
    } else {
        part.OnClick("replayButton", [&controller] { controller.TryToRestart(); });
    }
}

// This screen needs nothing from the controller; it lives on its own component.
void BindLeaderboardScreen(const engine::ScreenBinding& screen) {
    LocalLeaderboardScreen* leaderboard = AddTo<LocalLeaderboardScreen>(screen.Find("leaderboardScreen"));
    if (leaderboard == nullptr) {
        return;
    }
    // The rows are made now, under their holder, and not when the screen is opened. If the holder
    // is missing, the close button still works.
    if (engine::GameObject* rows = screen.Find("leaderboardRows")) {
        leaderboard->BuildRows(rows->GetTransform());
    }
    screen.OnClick("leaderboardScreenClose", [leaderboard] { leaderboard->Close(); });
}

void BindKeepPlayingScreen(const engine::ScreenBinding& screen, MiniGameController& controller) {
    controller.keepPlayingScreen = screen.Find("keepPlayingScreen");
    MinigameKeepPlayingScreen* keepPlaying = AddTo<MinigameKeepPlayingScreen>(controller.keepPlayingScreen);
    if (keepPlaying == nullptr) {
        return;
    }
    // Narrowed to this screen for the same reason as the complete screen: scoreText appears in
    // both.
    const engine::ScreenBinding part = PartOf(*controller.keepPlayingScreen);
    keepPlaying->scoreText = part.Get<engine::Text>("scoreText");
    keepPlaying->conesText = part.Get<engine::Text>("conesText");
    keepPlaying->timeLeftText = part.Get<engine::Text>("timeLeftText");
    // Accepting and refusing both go to the screen's component, which carries the outcome on; the
    // controller isn't called from here.
    part.OnClick("keepPlayingScreenAd", [keepPlaying] { keepPlaying->PlayAd(); });
    part.OnClick("keepPlayingScreenNo", [keepPlaying] { keepPlaying->ExitPopup(); });
}

void BindQuitScreen(const engine::ScreenBinding& screen, MiniGameController& controller) {
    controller.quitScreen = screen.Find("quitScreen");
    MinigameQuitScreen* quit = AddTo<MinigameQuitScreen>(controller.quitScreen);
    if (quit == nullptr) {
        return;
    }
    // These button names carry the screen's own prefix, so the whole canvas can be searched.
    screen.OnClick("quitScreenYes", [quit] { quit->Confirm(); });
    screen.OnClick("quitScreenNo", [quit] { quit->Cancel(); });
}

// Binds two separate offers for a player who is out of energy. The candy offer has a component of
// its own behind its three buttons, while the ad offer is a bare object whose buttons call the
// controller directly.
void BindEnergyOffers(const engine::ScreenBinding& screen, MiniGameController& controller) {
    controller.cantPlayCandyScreen = screen.Find("cantPlayCandyScreen");
    controller.cantPlayCandyAdButton = screen.Find("cantPlayCandyScreenAd");
    // The component exists only inside this test, so without the candy screen its buttons stay
    // unbound and the ad offer below is still set up.
    if (OutOfCurrencyPopUp* offers = AddTo<OutOfCurrencyPopUp>(controller.cantPlayCandyScreen)) {
        screen.OnClick("cantPlayCandyScreenAd", [offers] { offers->PlayAd(); });
        screen.OnClick("cantPlayCandyScreenCandy", [offers] { offers->UseCandyButton(); });
        screen.OnClick("cantPlayCandyScreenClose", [offers] { offers->ExitPopup(); });
    }
    controller.cantPlayAdScreen = screen.Find("cantPlayAdScreen");
    screen.OnClick("cantPlayAdScreenYes", [&controller] {
        // The question is closed before the ad starts, so it isn't left standing over whatever
        // follows the ad.
        controller.ExitCantPlayAdScreen();
        controller.PlayAdForEnergy();
    });
    screen.OnClick("cantPlayAdScreenNo", [&controller] { controller.ExitCantPlayAdScreen(); });
}

} // namespace

engine::GameObject* MinigameSceneKit::Build(engine::SceneManager& scenes, MiniGameController& controller,
                                            std::function<void()> replay) {
    // Tagged before the screen file is built, so the controller can be found by its tag even when
    // this returns null.
    controller.GetGameObject().SetTag(MiniGameController::Tag);
    engine::GameObject* canvas = ScreenFiles::Build(scenes, File, nullptr);
    if (canvas == nullptr) {
        return nullptr;
    }
    const engine::ScreenBinding screen(*canvas, engine::Application::Current().GetLog());
    BindTopBar(screen, controller);
    // The replay is handed over here for good; after the move, it must not be used further down.
    BindCompleteScreen(screen, controller, std::move(replay));
    BindLeaderboardScreen(screen);
    BindKeepPlayingScreen(screen, controller);
    BindQuitScreen(screen, controller);
    BindEnergyOffers(screen, controller);
    return canvas;
}

} // namespace game
