/*
 * Adds a command that answers with one line of names: the main screen, the additional screen, then
 * the open pop-ups, separated by spaces. The handler keeps a reference to the driver and looks the
 * game up anew at each call, since scenes may have changed in between.
 */
#include "app/HomeCommands.h"

#include <string>
#include <vector>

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
            // There may be no manager yet, so a null instance leads to a null `home`, which counts
            // as nothing shown.
            const game::UIManager* home =
                game::AppManager::instance != nullptr ? game::AppManager::instance->GetUIManager() : nullptr;
            const bool inHome = app.GetSceneManager().GetActiveSceneName() == game::SceneNames::Master;
            // The first run shows its questions before any room.
            std::vector<std::string> shown;
            if (inHome && home != nullptr) {
                for (const std::string* name :
                     {&home->GetCurrentMainScreenName(), &home->GetCurrentAdditionalScreenName()}) {
                    if (!name->empty()) {
                        shown.push_back(*name);
                    }
                }
                for (const std::string& popUp : home->GetOpenPopUpNames()) {
                    shown.push_back(popUp);
                }
            }
            // Another scene, a missing manager and a home with nothing open all end here, so the
            // command prints a line in every case.
            if (shown.empty()) {
                out << "none\n";
                return std::nullopt;
            }
            for (std::size_t i = 0; i < shown.size(); ++i) {
                out << (i > 0 ? " " : "") << shown[i];
            }
            out << '\n';
            return std::nullopt;
        });
}

} // namespace app
