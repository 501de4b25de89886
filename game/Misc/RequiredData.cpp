#include "game/Misc/RequiredData.h"

#include "engine/app/Application.h"
#include "engine/log/Log.h"
#include "game/GameData/Config/PombleConfig.h"
#include "game/Misc/PombleManager.h"

namespace game {

std::optional<std::string> RequiredData::FindMissing() {
    const std::filesystem::path pets = engine::Application::AssetPath(PombleManager::CatalogueFile);
    engine::Log log;
    if (!LoadPombleCatalogue(pets, log).IsEmpty()) {
        return std::nullopt;
    }
    // The catalogue's last word on it says why; a list read whole but empty says nothing.
    const std::string why = log.GetLines().empty()
                                ? "[PombleManager] no pets: " + pets.string() + " lists none"
                                : log.GetLines().back();
    return "the game cannot run without a pet: " + why;
}

} // namespace game
