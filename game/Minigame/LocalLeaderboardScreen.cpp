/*
 * Lists the player's stored best scores, one row per game with a leaderboard, and opens on request
 * from the game services. BuildRows creates the rows and names each after its game; Show finds
 * them again by that name, so both must join the name and RowSuffix alike. Scores are read from
 * the store at every Show, not when the rows are built.
 */
#include "game/Minigame/LocalLeaderboardScreen.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Minigame/MiniGameManager.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/Localisation/SetLocalisedText.h"
#include "game/Misc/UISoundsPlayer.h"
#include "game/Scenes/ScreenFiles.h"
#include "game/Utils/Constants.h"

namespace game {
namespace {

constexpr const char* NoScoreText = "minigame-no-score";

const std::vector<MiniGameManager::MiniGameDescription>& Games() {
    return AppManager::instance->GetMiniGameManager().GetMiniGames();
}

} // namespace

void LocalLeaderboardScreen::InstallAsLocalView() {
    // The screen is looked up at each request and not captured, so the callback never holds on to
    // a screen from a closed scene. Where no screen is found, the request does nothing.
    engine::Application::Current().GetGameServices().SetLocalLeaderboardView(
        [](const std::string& leaderboardId) {
            engine::SceneManager& scenes = engine::Application::Current().GetSceneManager();
            if (auto* screen = scenes.FindComponent<LocalLeaderboardScreen>(true)) {
                screen->Show(leaderboardId);
            }
        });
}

void LocalLeaderboardScreen::BuildRows(engine::Transform& rows) {
    engine::SceneManager& scenes = App().GetSceneManager();
    for (const MiniGameManager::MiniGameDescription& game : Games()) {
        if (game.LeaderboardId.empty()) {
            continue;
        }
        engine::GameObject* row = ScreenFiles::Build(scenes, RowFile, &rows);
        if (row == nullptr) {
            continue;
        }
        // Show searches for exactly this name: a game named "Flappy" gets the row
        // "FlappyLeaderboardRow".
        row->SetName(game.Name + RowSuffix);
        if (engine::GameObject* icon = row->FindChild("LeaderboardRowIcon")) {
            icon->GetComponent<engine::Image>()->sprite = game.Icon;
        }
        if (engine::GameObject* title = row->FindChild("LeaderboardRowTitle")) {
            title->GetComponent<SetLocalisedText>()->ID = game.TitleKey;
        }
    }
}

void LocalLeaderboardScreen::Show(const std::string& leaderboardId) {
    for (const MiniGameManager::MiniGameDescription& game : Games()) {
        // Games without a leaderboard got no row in BuildRows, so a failed search is normal and
        // the game is passed over.
        if (engine::GameObject* row = GetGameObject().FindDescendant(game.Name + RowSuffix)) {
            FillRow(*row, game.Name, game.LeaderboardId == leaderboardId);
        }
    }
    AppManager::instance->GetUISoundsPlayer().PopUpOpened();
    GetGameObject().SetActive(true);
}

void LocalLeaderboardScreen::FillRow(engine::GameObject& row, const std::string& name, bool marked) const {
    const engine::Store& store = App().GetStore();
    const std::string key = Constants::HIGH_SCORE + name;
    if (engine::GameObject* highlight = row.FindChild("LeaderboardRowMark")) {
        // Set both ways, so the mark from an earlier Show goes away when another game is asked
        // for.
        highlight->SetActive(marked);
    }
    engine::GameObject* score = row.FindChild("LeaderboardRowScore");
    if (score == nullptr) {
        return;
    }
    // Testing for the key tells a stored score of 0, shown as a number, from no score at all,
    // shown as the localised text.
    score->GetComponent<engine::Text>()->SetText(
        store.HasKey(key) ? std::to_string(store.GetInt(key)) : AppManager::instance->Localise(NoScoreText));
}

void LocalLeaderboardScreen::Close() {
    AppManager::instance->GetUISoundsPlayer().PopUpClosed();
    GetGameObject().SetActive(false);
}

} // namespace game
