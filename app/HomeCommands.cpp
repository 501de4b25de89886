#include "app/HomeCommands.h"

#include "app/HeadlessDriver.h"
#include "game/Misc/AppManager.h"
#include "game/Scenes/SceneNames.h"
#include "game/UI/UIManager.h"

namespace app {

void RegisterHomeCommands(HeadlessDriver& driver) {
    driver.Register(
        "screen",
        [&driver](const HeadlessDriver::Arguments&, std::ostream& out) -> std::optional<std::string> {
            engine::Application& app = driver.GetSession().GetApplication();
            const game::UIManager* home =
                game::AppManager::instance != nullptr ? game::AppManager::instance->GetUIManager() : nullptr;
            const bool inHome = app.GetSceneManager().GetActiveSceneName() == game::SceneNames::Master;
            if (!inHome || home == nullptr || home->GetCurrentMainScreenName().empty()) {
                out << "none\n";
                return std::nullopt;
            }
            out << home->GetCurrentMainScreenName();
            if (!home->GetCurrentAdditionalScreenName().empty()) {
                out << ' ' << home->GetCurrentAdditionalScreenName();
            }
            for (const std::string& popUp : home->GetOpenPopUpNames()) {
                out << ' ' << popUp;
            }
            out << '\n';
            return std::nullopt;
        });
}

} // namespace app
