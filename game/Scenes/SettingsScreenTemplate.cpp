/*
 * Builds the settings overlay and wires its controls to a SettingsScreen component on the
 * overlay's root. Build obtains the tree and passes it to Bind, which can also be used alone on a
 * tree made elsewhere.
 */
#include "game/Scenes/SettingsScreenTemplate.h"

#include "engine/app/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScreenBinding.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/Scenes/ScreenFiles.h"
#include "game/UI/SettingsScreen.h"

namespace game {
namespace {

// Returns null when the screen has no such toggle, and then no listener is added.
engine::Toggle* BindSwitch(const engine::ScreenBinding& screen, const char* name,
                           std::function<void()> call) {
    auto* toggle = screen.Get<engine::Toggle>(name);
    if (toggle != nullptr) {
        // The toggle's new value is dropped, so the called method has to work out the state
        // itself.
        toggle->onValueChanged.AddListener([call = std::move(call)](bool) { call(); });
    }
    return toggle;
}

} // namespace

engine::GameObject& SettingsScreenTemplate::Build(engine::SceneManager& scenes, engine::Transform* parent) {
    engine::GameObject& root = ScreenFiles::BuildOrEmpty(scenes, File, Name, parent);
    // Runs for the empty substitute root too, so the caller gets a SettingsScreen component even
    // when the file could not be built.
    Bind(root);
    return root;
}

void SettingsScreenTemplate::Bind(engine::GameObject& root) {
    const engine::ScreenBinding screen(root, engine::Application::Current().GetLog());
    SettingsScreen& settings = root.AddComponent<SettingsScreen>();
    // The handlers here hold a reference to the component, so it must not be removed while the
    // overlay's controls can still fire.
    screen.OnClick("SettingsCloseButton", [&settings] { settings.Close(); });
    settings.notificationsToggle =
        BindSwitch(screen, "notificationsToggle", [&settings] { settings.ToggleNotifications(); });
    settings.soundToggle = BindSwitch(screen, "soundToggle", [&settings] { settings.ToggleSound(); });
    settings.musicToggle = BindSwitch(screen, "musicToggle", [&settings] { settings.ToggleMusic(); });
    screen.OnClick("creditsButton", [&settings] { settings.OpenCredits(); });
    screen.OnClick("resetButton", [&settings] { settings.OnResetButtonPressed(); });
    screen.OnClick("unlockButton", [&settings] { settings.OnUnlockAllButtonPressed(); });
    settings.resetButton = screen.Find("resetButton");
    settings.unlockButton = screen.Find("unlockButton");
    settings.versionText = screen.Get<engine::Text>("versionText");
}

} // namespace game
