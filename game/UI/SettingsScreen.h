#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Text;
class Toggle;
} // namespace engine

namespace game {

class AppManager;
class UIManager;

// The settings overlay: notifications, sound and music on or off, the version, and in a
// developer build a reset and an unlock-everything button. Every change is flushed at once.
class SettingsScreen final : public engine::Component {
public:
    static constexpr int UnlockedMeter = 100;
    static constexpr int UnlockedCurrency = 99999;
    static constexpr int UnlockedLevel = 20;

    engine::Handle<engine::Toggle> notificationsToggle;
    engine::Handle<engine::Toggle> soundToggle;
    engine::Handle<engine::Toggle> musicToggle;
    engine::Handle<engine::Text> versionText;
    engine::Handle<engine::GameObject> resetButton;
    engine::Handle<engine::GameObject> unlockButton;
    engine::Handle<UIManager> uiManager;

    void Start() override;

    void ToggleNotifications();
    void ToggleSound();
    void ToggleMusic();
    void OnResetButtonPressed();
    void OnUnlockAllButtonPressed();
    // The close button: in the home the screen manager closes the overlay and restores the room.
    void Close();
    // Leaves the home for the studio's credits page.
    void OpenCredits();

private:
    using MixerSwitch = void (AppManager::*)(bool);

    std::string VersionText() const;
    // Stores the toggle's state as 1 or 0 under the key, switches the mixer channel, logs the
    // new value and flushes.
    void SaveToggle(const engine::Toggle* toggle, const char* key, const char* logName,
                    MixerSwitch mixerSwitch);
};

} // namespace game
