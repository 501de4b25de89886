#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace game {

// The minigame catalogue: ties each game's name (what its controller passes when a run starts,
// the suffix of its high-score key) to its id (the daily challenge's id; -1 for the games that
// never complete a challenge) and its scene.
class MiniGameManager final : public engine::Component {
public:
    static constexpr const char* TableFile = "catalogue/minigames.json";

    // Which of the home's two lists offers a game.
    enum class List { Pet, Bestie };

    struct MiniGameDescription {
        std::string Name;
        int Id = -1;
        std::string SceneName;
        std::string LeaderboardId; // empty: no leaderboard
        List OfferedIn = List::Pet;
        bool DevOnly = false;     // listed only in a developer build
        bool NeedsCamera = false; // listed only where the AR modes can run
        std::string TitleKey;     // localisation id of the list entry's title
        std::string Icon;         // sprite of the list entry
    };

    MiniGameManager();
    // The platform's leaderboards show the game's local screen where they have none of their own.
    void Awake() override;

    // The first description in catalogue order with that exact name or id; null when none has it.
    const MiniGameDescription* GetMiniGameByName(std::string_view name) const;
    const MiniGameDescription* GetMiniGameById(int id) const;
    const std::vector<MiniGameDescription>& GetMiniGames() const { return _miniGameDescriptions; }
    // Whether the run's happiness goes to the bestie: only for the bestie's own games.
    bool RaisesBestieHappiness(std::string_view name) const;

private:
    std::vector<MiniGameDescription> _miniGameDescriptions;
};

} // namespace game
