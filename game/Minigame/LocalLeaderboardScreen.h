#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

// The leaderboard where the platform has none of its own: the player's best score in each game
// that has a leaderboard, from the stored best scores, with the asked-for game's row marked.
class LocalLeaderboardScreen final : public engine::Component {
public:
    static constexpr const char* RowFile = "minigame_leaderboard_row.json";
    static constexpr const char* RowSuffix = "LeaderboardRow";

    // Adds one row per catalogue game with a leaderboard under `rows`; called once, at build.
    void BuildRows(engine::Transform& rows);
    void Show(const std::string& leaderboardId);
    void Close();

    // Makes the game services show this screen, in whichever minigame scene is open.
    static void InstallAsLocalView();

private:
    void FillRow(engine::GameObject& row, const std::string& name, bool marked) const;
};

} // namespace game
