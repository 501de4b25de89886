/*
 * Fills the home's two minigame lists from one game catalogue and wires the buttons that open and
 * close them. Each list takes the catalogue games marked for it that can be offered here, and
 * builds an entry from a small screen file for each. The roots and buttons found on the way are
 * stored in the UIManager, which does the actual switching. The entries are made once, when the
 * home is bound, so a later change in what is offered doesn't alter them.
 */
#include "game/Scenes/MinigameListsUi.h"

#include <string>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenBinding.h"
#include "game/ARPomble/ARSupport.h"
#include "game/Minigame/MiniGameButtonEntry.h"
#include "game/Minigame/MiniGameManager.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/Localisation/SetLocalisedText.h"
#include "game/Scenes/ScreenFiles.h"
#include "game/UI/UIManager.h"

namespace game {
namespace {

constexpr const char* EntryFile = "minigame_entry.json";

// All three tests must pass. The camera support is asked about only for games that need a camera,
// as the last test stops early for the others.
bool IsOffered(const engine::SceneManager& scenes, const MiniGameManager::MiniGameDescription& game) {
    return scenes.HasScene(game.SceneName) && (!game.DevOnly || AppManager::devMode) &&
           (!game.NeedsCamera || ARSupport::IsAvailable(engine::Application::Current()));
}

// Turns a blank entry into one for this game. A missing icon or title child is skipped, but one
// that is present must carry its Image or SetLocalisedText, since the component is used without a
// check.
void FillEntry(engine::GameObject& entry, const MiniGameManager::MiniGameDescription& game) {
    entry.SetName(game.Name);
    if (engine::GameObject* icon = entry.FindChild("MinigameEntryIcon")) {
        icon->GetComponent<engine::Image>()->sprite = game.Icon;
    }
    if (engine::GameObject* title = entry.FindChild("MinigameEntryTitle")) {
        // Only the key is stored, so the title's words come from the localisation component.
        title->GetComponent<SetLocalisedText>()->ID = game.TitleKey;
    }
    MiniGameButtonEntry& button = entry.AddComponent<MiniGameButtonEntry>(game.Name);
    button._isDailyChallengeVisual = entry.FindChild("MinigameEntryBadge");
}

// The list's root, with its entries and its close button.
engine::GameObject* BindList(engine::SceneManager& scenes, const engine::ScreenBinding& screen,
                             const std::string& name, MiniGameManager::List list, UIManager& ui) {
    engine::GameObject* root = screen.Find(name);
    if (root == nullptr) {
        return nullptr;
    }
    // Both lists name their close button alike, so the search is limited to this list's root; a
    // search of the whole screen couldn't tell the two apart.
    const engine::ScreenBinding part(*root, engine::Application::Current().GetLog());
    UIManager* home = &ui;
    // The handler keeps a pointer to the UIManager, which must therefore outlive the button.
    part.OnClick("playminiGameScreenExitButton", [home] { home->ClosePopUpUI(true); });
    // The holder's name is built from the list's: playPombleMinigameScreen looks for
    // playPombleMinigameScreenContent. Without it the list still opens and closes, but has no
    // entries.
    engine::GameObject* content = part.Find(name + "Content");
    if (content == nullptr) {
        return root;
    }
    for (const MiniGameManager::MiniGameDescription& game :
         AppManager::instance->GetMiniGameManager().GetMiniGames()) {
        if (game.OfferedIn != list || !IsOffered(scenes, game)) {
            continue;
        }
        if (engine::GameObject* entry = ScreenFiles::Build(scenes, EntryFile, &content->GetTransform())) {
            FillEntry(*entry, game);
        }
    }
    return root;
}

} // namespace

void BindMinigameLists(engine::SceneManager& scenes, const engine::ScreenBinding& screen, UIManager& ui) {
    UIManager* home = &ui;
    ui.playMinigameButton = screen.Find("playMinigameButton");
    ui.playBestieMinigameButton = screen.Find("playBestieMinigameButton");
    // Only the pet's button moves the tutorial on, and it does so after the list has been opened.
    screen.OnClick("playMinigameButton", [home] {
        home->SwitchAdditionalScreen(UIManager::PlayPombleMiniGameScreen);
        home->AdvanceTutorial();
    });
    screen.OnClick("playBestieMinigameButton",
                   [home] { home->SwitchAdditionalScreen(UIManager::PlayBestieMiniGameScreen); });
    ui.playPombleMinigameScreen =
        BindList(scenes, screen, "playPombleMinigameScreen", MiniGameManager::List::Pet, ui);
    // The list is null when the screen lacks it, so the exit button is looked up only below an
    // existing root.
    if (ui.playPombleMinigameScreen != nullptr) {
        // The tutorial ends in this list and keeps the player in it.
        ui.playminiGameScreenExitButton =
            ui.playPombleMinigameScreen->FindDescendant("playminiGameScreenExitButton");
    }
    ui.playBestieMinigameScreen =
        BindList(scenes, screen, "playBestieMinigameScreen", MiniGameManager::List::Bestie, ui);
}

} // namespace game
