/*
 * Loads the minigame catalogue from a JSON list on construction and answers lookups by scanning
 * it. An unreadable list leaves the catalogue empty, so a lookup can return null and callers have
 * to check. The list does not change after the constructor, which keeps the returned pointers
 * valid for the manager's lifetime.
 */
#include "game/Minigame/MiniGameManager.h"

#include <exception>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "engine/app/Application.h"
#include "game/Minigame/LocalLeaderboardScreen.h"
#include "game/Utils/CatalogueSource.h"

namespace game {
namespace {

using Description = MiniGameManager::MiniGameDescription;

// The name, id and scene are required: at throws when one is missing. The other fields fall back
// to a default when absent, but a present value of the wrong type still throws.
Description ReadDescription(const nlohmann::json& json) {
    Description game;
    game.Name = json.at("name").get<std::string>();
    game.Id = json.at("id").get<int>();
    game.SceneName = json.at("scene").get<std::string>();
    game.LeaderboardId = json.value("leaderboard", "");
    const std::string list = json.value("list", "pet");
    // A misspelt list is rejected instead of quietly counting as the pet's.
    if (list != "pet" && list != "bestie") {
        throw std::invalid_argument("list must be \"pet\" or \"bestie\", not \"" + list + "\"");
    }
    game.OfferedIn = list == "bestie" ? MiniGameManager::List::Bestie : MiniGameManager::List::Pet;
    game.DevOnly = json.value("devOnly", false);
    game.NeedsCamera = json.value("needsCamera", false);
    game.TitleKey = json.value("title", "");
    game.Icon = json.value("icon", "");
    return game;
}

} // namespace

MiniGameManager::MiniGameManager() {
    engine::Application& app = engine::Application::Current();
    const CatalogueSource source{engine::Application::AssetPath(TableFile), "minigames", "MiniGameManager",
                                 "minigame"};
    const std::optional<nlohmann::json> list = source.ReadList(app.GetLog());
    if (!list) {
        return;
    }
    for (const nlohmann::json& entry : *list) {
        // The try sits inside the loop so that a bad record costs only itself; it throws before
        // push_back, so no half-read entry is kept.
        try {
            _miniGameDescriptions.push_back(ReadDescription(entry));
        } catch (const std::exception& error) {
            source.Report(app.GetLog(),
                          std::string("unreadable minigame record: ") + error.what() + "; left out");
        }
    }
}

void MiniGameManager::Awake() {
    LocalLeaderboardScreen::InstallAsLocalView();
}

const MiniGameManager::MiniGameDescription* MiniGameManager::GetMiniGameByName(std::string_view name) const {
    for (const MiniGameDescription& game : _miniGameDescriptions) {
        if (game.Name == name) {
            return &game;
        }
    }
    return nullptr;
}

const MiniGameManager::MiniGameDescription* MiniGameManager::GetMiniGameById(int id) const {
    for (const MiniGameDescription& game : _miniGameDescriptions) {
        if (game.Id == id) {
            return &game;
        }
    }
    return nullptr;
}

bool MiniGameManager::RaisesBestieHappiness(std::string_view name) const {
    const MiniGameDescription* game = GetMiniGameByName(name);
    // An unknown name gives false, which sends its happiness to the pet.
    return game != nullptr && game->OfferedIn == List::Bestie;
}

} // namespace game
