#include "game/Scenes/SettingsScreenTemplate.h"

#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/Scenes/Anchors.h"
#include "game/Scenes/Palette.h"
#include "game/Scenes/UiKit.h"
#include "game/UI/SettingsScreen.h"

namespace game {
namespace {

using namespace anchors;

// One row: an icon, a caption and an on/off switch named after the screen's field.
engine::Toggle& AddSwitchRow(engine::SceneManager& scenes, engine::Transform& rows, const std::string& name,
                             const std::string& icon, const std::string& captionId,
                             const std::string& toggleName) {
    engine::RectTransform& row = UiKit::Element(scenes, name, rows, Top, Top, {0.0f, 0.0f}, {760.0f, 170.0f});
    UiKit::Panel(row, "ui/panel").raycastTarget = false;
    UiKit::Picture(UiKit::Element(scenes, name + "Icon", row.GetTransform(), Left, Left, {30.0f, 4.0f},
                                  {116.0f, 116.0f}),
                   icon)
        .raycastTarget = false;
    UiKit::LocalisedLabel(UiKit::Element(scenes, name + "Label", row.GetTransform(), Left, Left,
                                         {172.0f, 4.0f}, {330.0f, 110.0f}),
                          captionId, 50, Palette::Plum, engine::Alignment::MiddleLeft, true)
        .SetAutoSize(true, 28, 50);
    engine::RectTransform& toggle = UiKit::Element(scenes, toggleName, row.GetTransform(), Right, Right,
                                                   {-34.0f, 4.0f}, {200.0f, 112.0f});
    return UiKit::Switch(scenes, toggle);
}

} // namespace

engine::GameObject& SettingsScreenTemplate::Build(engine::SceneManager& scenes, engine::Transform* parent) {
    engine::RectTransform& root = engine::UiFactory::CreateUiObject(scenes, Name, parent);
    root.Stretch();
    root.GetGameObject().AddComponent<engine::Image>().color = Palette::Dim;
    SettingsScreen& screen = root.GetGameObject().AddComponent<SettingsScreen>();

    engine::RectTransform& panel = UiKit::Element(scenes, "SettingsPanel", root.GetTransform(), Centre,
                                                  Centre, {0.0f, 0.0f}, {900.0f, 1180.0f});
    UiKit::Panel(panel, "ui/popup_panel");
    engine::Transform& inside = panel.GetTransform();

    UiKit::LocalisedLabel(
        UiKit::Element(scenes, "SettingsTitle", inside, Top, Top, {0.0f, -60.0f}, {640.0f, 130.0f}),
        "settings", 84, Palette::Plum, engine::Alignment::MiddleCenter, true);

    engine::RectTransform& close = UiKit::Element(scenes, "SettingsCloseButton", inside, {1.0f, 1.0f}, Centre,
                                                  {-70.0f, -70.0f}, {128.0f, 136.0f});
    engine::Button& closeButton = UiKit::IconButton(close, "ui/icon_close");
    closeButton.isBackButton = true;
    closeButton.onClick.AddListener([&screen] { screen.Close(); });

    engine::RectTransform& rows =
        UiKit::Element(scenes, "SettingsRows", inside, Top, Top, {0.0f, -230.0f}, {760.0f, 600.0f});
    auto& rowLayout = rows.GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    rowLayout.spacing = {0.0f, 40.0f};
    rowLayout.childAlignment = engine::Alignment::UpperCenter;
    screen.notificationsToggle =
        &AddSwitchRow(scenes, rows.GetTransform(), "NotificationsRow", "ui/icon_notifications",
                      "notifications", "notificationsToggle");
    screen.soundToggle =
        &AddSwitchRow(scenes, rows.GetTransform(), "SoundRow", "ui/icon_sound", "sound", "soundToggle");
    screen.musicToggle =
        &AddSwitchRow(scenes, rows.GetTransform(), "MusicRow", "ui/icon_music", "music", "musicToggle");
    screen.notificationsToggle->onValueChanged.AddListener([&screen](bool) { screen.ToggleNotifications(); });
    screen.soundToggle->onValueChanged.AddListener([&screen](bool) { screen.ToggleSound(); });
    screen.musicToggle->onValueChanged.AddListener([&screen](bool) { screen.ToggleMusic(); });

    engine::RectTransform& developer =
        UiKit::Element(scenes, "DeveloperButtons", inside, Bottom, Bottom, {0.0f, 160.0f}, {760.0f, 136.0f});
    auto& developerLayout = developer.GetGameObject().AddComponent<engine::HorizontalLayoutGroup>();
    developerLayout.spacing = {40.0f, 0.0f};
    developerLayout.childAlignment = engine::Alignment::MiddleCenter;
    engine::RectTransform& reset = UiKit::Element(scenes, "resetButton", developer.GetTransform(), Centre,
                                                  Centre, {0.0f, 0.0f}, {340.0f, 136.0f});
    UiKit::TextButton(scenes, reset, "ui/button_pink", "dev-reset").onClick.AddListener([&screen] {
        screen.OnResetButtonPressed();
    });
    engine::RectTransform& unlock = UiKit::Element(scenes, "unlockButton", developer.GetTransform(), Centre,
                                                   Centre, {0.0f, 0.0f}, {340.0f, 136.0f});
    UiKit::TextButton(scenes, unlock, "ui/button_yellow", "dev-unlock").onClick.AddListener([&screen] {
        screen.OnUnlockAllButtonPressed();
    });
    screen.resetButton = &reset.GetGameObject();
    screen.unlockButton = &unlock.GetGameObject();
    reset.GetGameObject().SetActive(false);
    unlock.GetGameObject().SetActive(false);

    screen.versionText = &UiKit::Label(
        UiKit::Element(scenes, "versionText", inside, Bottom, Bottom, {0.0f, 66.0f}, {700.0f, 70.0f}), "", 40,
        Palette::SoftPlum, engine::Alignment::MiddleCenter);
    return root.GetGameObject();
}

} // namespace game
