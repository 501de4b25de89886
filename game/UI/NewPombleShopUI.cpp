/*
 * Builds a grid of tiles for each of pets, besties and dances, then leads a tap on a tile through
 * one shared popup to a purchase or a swap. A tap records the selected tile and purchaseType and
 * gathers a fresh Offer, which decides whether the popup shows its buy or its swap button. Buying
 * goes through Pay to a Purchase method, which moves the equipped mark, writes the store and hands
 * over to uiManager; swapping skips the payment. A purchase paid another way re-enters at
 * CompletePurchasePaidWithCandy, which relies on purchaseType and the config or dance id saved by
 * the buy handler.
 */
#include "game/UI/NewPombleShopUI.h"

#include <array>
#include <utility>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/Misc/AnalyticsManager.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/BestieManager.h"
#include "game/Misc/DanceManager.h"
#include "game/Misc/MeterManager.h"
#include "game/Misc/PombleManager.h"
#include "game/Misc/UISoundsPlayer.h"
#include "game/Scenes/ScreenFiles.h"
#include "game/UI/ItemSelectionPopupScript.h"
#include "game/UI/UIManager.h"
#include "game/Utils/Constants.h"
#include "game/Utils/SetActiveIfAny.h"

namespace game {
namespace {

using State = PombleShopItemTile::State;

// DanceColourCount fixes the length, so a seventh colour does not compile until that constant is
// raised.
constexpr std::array<engine::Color, NewPombleShopUI::DanceColourCount> DanceColours{{
    {1.0f, 0.25f, 0.3f, 1.0f},
    {0.241f, 0.877f, 0.227f, 1.0f},
    {0.195f, 0.524f, 0.962f, 1.0f},
    {0.96f, 0.635f, 0.195f, 1.0f},
    {0.195f, 0.85f, 0.962f, 1.0f},
    {1.0f, 0.485f, 0.85f, 1.0f},
}};
constexpr engine::Color ExclusivesTint{0.858f, 0.344f, 0.3732f, 1.0f};
// The dance picture sits a little low in its tile, under the name.
constexpr float DanceIconDrop = -3.0f;

// Dereferences the instance without a test, so an AppManager must exist before the shop asks for a
// manager, a sound or a translated word.
AppManager& Hub() {
    return *AppManager::instance;
}

UISoundsPlayer& Sounds() {
    return Hub().GetUISoundsPlayer();
}

// Null covers both a missing child and a child without the component. BindTile stores the result
// as it is, which is why a tile's parts are tested before use further down.
template <class T> T* Part(engine::GameObject& root, const char* name) {
    engine::GameObject* object = root.FindDescendant(name);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

// Adds the tile component to a freshly built root and wires it by child name, so renaming a child
// in the tile's screen file leaves the matching field null. The button is looked up on the root
// itself, not on a child.
PombleShopItemTile& BindTile(engine::GameObject& root) {
    PombleShopItemTile& tile = root.AddComponent<PombleShopItemTile>();
    tile.PombleName = Part<engine::Text>(root, "PombleName");
    tile.Price = Part<engine::Text>(root, "Price");
    tile.IceCreamIcon = root.FindDescendant("IceCreamIcon");
    tile.CandyIcon = root.FindDescendant("CandyIcon");
    tile.PombleIcon = Part<engine::Image>(root, "PombleIcon");
    tile.Background = Part<engine::Image>(root, "Background");
    tile.Banners = Part<engine::Image>(root, "Banners");
    tile.Border = Part<engine::Image>(root, "Border");
    tile.LockIcon = root.FindDescendant("LockIcon");
    tile.LockLabel = Part<engine::Text>(root, "LockLabel");
    tile.button = root.GetComponent<engine::Button>();
    return tile;
}

void ResetTransform(engine::Transform& transform) {
    transform.SetLocalPosition(glm::vec3(0.0f));
    transform.SetLocalScale(glm::vec3(1.0f));
    // The quaternion constructor takes w first, so this is the identity: no rotation.
    transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

// Any state other than Equipped gets the "yours" word, so NotOwned must not be passed here;
// ShowState sends that state to the price instead.
void WordFor(PombleShopItemTile& tile, State state) {
    tile.ShowStateWord(Hub().Localise(state == State::Equipped ? "selected" : "yours"));
    tile.Tint(state);
}

} // namespace

// Ids past the end of the palette wrap around: with six colours, id 7 gives index 1, the colour of
// dance 1, so a new dance needs no new entry. Ids are expected to be zero or more, because the
// cast to an unsigned type comes before the modulo.
engine::Color NewPombleShopUI::DanceColour(int danceID) {
    return DanceColours[static_cast<std::size_t>(danceID) % DanceColours.size()];
}

// Meant to run once for an instance: BuildTile appends to the tile pools and the screen objects
// are added to the containers, and nothing in this class empties either.
void NewPombleShopUI::CreateAllShops() {
    if (_itemSelectionPopup != nullptr) {
        _itemSelectionPopup->RemoveHandlers();
    }
    CreatePombleShop();
    CreateBestieShop();
    CreateDanceShop();
}

// The heading is built before the row, so it joins the container ahead of the tiles it names. A
// heading that fails to build is skipped and the row is still returned; only a failed row gives
// null, and the callers then add no tiles.
engine::Transform* NewPombleShopUI::AddSeries(engine::GameObject& container, const std::string& name,
                                              const std::string& title, bool exclusives) {
    engine::SceneManager& scenes = App().GetSceneManager();
    if (engine::GameObject* heading =
            ScreenFiles::Build(scenes, _seriesTitleTemplate, &container.GetTransform())) {
        ResetTransform(heading->GetTransform());
        heading->SetName(name + "Title");
        if (auto* text = Part<engine::Text>(*heading, "SeriesTitleText")) {
            text->SetText(title);
        }
        if (auto* image = heading->GetComponent<engine::Image>(); image != nullptr && exclusives) {
            image->color = ExclusivesTint;
        }
    }
    engine::GameObject* row =
        ScreenFiles::Build(scenes, _pombleSeriesContainerTemplate, &container.GetTransform());
    if (row == nullptr) {
        return nullptr;
    }
    ResetTransform(row->GetTransform());
    row->SetName(name);
    return &row->GetTransform();
}

void NewPombleShopUI::CreatePombleShop() {
    if (_pombleContentContainer == nullptr) {
        return;
    }
    const PombleManager& pets = Hub().GetPombleManager();
    const int seriesCount = pets.GetNumberOfSeries();
    // The bound is inclusive because series 0 holds the exclusives and the numbered series start
    // at 1: a count of 3 gives rows 0, 1, 2 and 3.
    for (int series = 0; series <= seriesCount; ++series) {
        const std::string title = series == 0 ? Hub().Localise("exclusives")
                                              : Hub().Localise("series") + " " + std::to_string(series);
        engine::Transform* row =
            AddSeries(*_pombleContentContainer, "PombleSeries" + std::to_string(series), title, series == 0);
        for (const PombleConfig& config : pets.GetPomblesFromSeries(series)) {
            // A row that failed to build yields a null tile for each of its pets, so they are
            // skipped and the loop carries on with the next series.
            PombleShopItemTile* tile =
                row != nullptr ? BuildTile(*row, "PombleTile" + std::to_string(config.Id),
                                           PombleOffer(config), _pombleItemPool, _currentlyEquippedPomble)
                               : nullptr;
            if (tile == nullptr) {
                continue;
            }
            // UpdatePombleLockedItem searches the pool by this id when a level-up unlocks the pet.
            tile->id = config.Id;
            // This has to follow BuildTile, which has already put a price or a state word on the
            // tile. A locked tile gets no click handler here; UpdatePombleLockedItem attaches it
            // later.
            if (pets.CheckIfPombleIsLocked(config.Id)) {
                tile->ShowLocked(Hub().Localise("level-small") + " " + pets.GetPombleUnlockLevel(config.Id));
            } else {
                // The config is captured by value because the loop's reference ends with this
                // pass, while the click comes much later. The tile pointer is held by a listener
                // on that tile's own button.
                OnTileClicked(*tile, [this, config, tile] { PombleShopItemPressed(config, *tile); });
            }
        }
        // Runs once for a series, when its tiles are all in the row, rather than after each tile.
        engine::LayoutGroup::RefreshAll();
    }
}

void NewPombleShopUI::CreateBestieShop() {
    if (_bestieContentContainer == nullptr) {
        return;
    }
    const BestieManager& besties = Hub().GetBestieManager();
    const int seriesCount = besties.GetNumberOfSeries();
    // Starts at 1, unlike the pet loop, since no exclusives row is made for besties: a count of 2
    // gives BestieSeries1 and BestieSeries2.
    for (int series = 1; series <= seriesCount; ++series) {
        engine::Transform* row = AddSeries(*_bestieContentContainer, "BestieSeries" + std::to_string(series),
                                           Hub().Localise("series") + " " + std::to_string(series), false);
        for (const BestieConfig& config : besties.GetBestiesFromSeries(series)) {
            PombleShopItemTile* tile =
                row != nullptr ? BuildTile(*row, "BestieTile" + std::to_string(config.Id),
                                           BestieOffer(config), _bestieItemPool, _currentlyEquippedBestie)
                               : nullptr;
            if (tile == nullptr) {
                continue;
            }
            tile->id = config.Id;
            // As with pets, a locked tile shows its level and stays without a click handler until
            // UpdateBestieLockedItem supplies the price and the handler.
            if (besties.CheckIfBestieIsLocked(config.Id)) {
                tile->ShowLocked(Hub().Localise("level-small") + " " +
                                 std::to_string(besties.GetBestieUnlockLevel(config.Id)));
            } else {
                OnTileClicked(*tile, [this, config, tile] { BestieShopItemPressed(config, *tile); });
            }
        }
        engine::LayoutGroup::RefreshAll();
    }
}

// Dances share one row and have no level locks, so a built tile gets its click handler at once.
// Its id field is not set here, because no method searches the dance pool by id.
void NewPombleShopUI::CreateDanceShop() {
    if (_danceContentContainer == nullptr) {
        return;
    }
    engine::Transform* row =
        AddSeries(*_danceContentContainer, "DanceSeries", Hub().Localise("dances"), false);
    const int danceCount = Hub().GetDanceManager().GetNumberOfDances();
    // The row test sits in the loop condition, so a failed row adds no tiles but still reaches the
    // layout refresh below.
    for (int id = 0; row != nullptr && id < danceCount; ++id) {
        PombleShopItemTile* tile = BuildTile(*row, "DanceTile" + std::to_string(id), DanceOffer(id),
                                             _danceItemPool, _currentlyEquippedDance);
        if (tile == nullptr) {
            continue;
        }
        if (tile->PombleIcon != nullptr) {
            engine::Transform& icon = tile->PombleIcon->GetTransform();
            // The drop is added to the position the template gave the icon, so a y of 10 becomes
            // 7.
            icon.SetLocalPosition(icon.GetLocalPosition() + glm::vec3(0.0f, DanceIconDrop, 0.0f));
        }
        OnTileClicked(*tile, [this, id, tile] { DanceShopItemPressed(id, *tile); });
    }
    engine::LayoutGroup::RefreshAll();
}

// The pool and the equipped handle are the caller's members for one kind of item, passed by
// reference so that one builder serves all three kinds. A template that fails to build returns
// null before the pool is touched, so the pool gains entries only for tiles that exist.
PombleShopItemTile* NewPombleShopUI::BuildTile(engine::Transform& row, const std::string& name,
                                               const Offer& offer, std::vector<Tile>& pool, Tile& equipped) {
    engine::GameObject* root = ScreenFiles::Build(App().GetSceneManager(), _pombleShopItemTemplate, &row);
    if (root == nullptr) {
        return nullptr;
    }
    root->SetName(name);
    ResetTransform(root->GetTransform());
    PombleShopItemTile& tile = BindTile(*root);
    pool.emplace_back(&tile);
    if (tile.PombleName != nullptr) {
        tile.PombleName->SetText(offer.name);
    }
    // Equipped is tested before owned, so an item with both flags reads "selected" and not
    // "yours".
    const State state = offer.equipped ? State::Equipped : offer.owned ? State::Owned : State::NotOwned;
    ShowState(tile, state, offer);
    if (offer.equipped) {
        // MoveEquipped needs this handle to find the tile that loses the mark. If no offer was
        // equipped it stays empty, and that step is skipped.
        equipped = &tile;
    }
    if (tile.PombleIcon != nullptr) {
        tile.PombleIcon->sprite = offer.sprite;
        tile.PombleIcon->color = offer.tint;
    }
    return &tile;
}

// Only an item that is not owned shows a price; the other two states replace it with a word. The
// offer is therefore read in the first case alone.
void NewPombleShopUI::ShowState(PombleShopItemTile& tile, State state, const Offer& offer) {
    if (state == State::NotOwned) {
        tile.ShowPrice(offer.price, offer.currency);
        tile.Tint(state);
        return;
    }
    WordFor(tile, state);
}

// Clearing the listeners first makes a call replace the earlier handler instead of adding to it,
// so setting up the same tile twice does not open the popup twice for one click.
void NewPombleShopUI::OnTileClicked(PombleShopItemTile& tile, std::function<void()> open) const {
    if (tile.button == nullptr) {
        return;
    }
    tile.button->SetInteractable(true);
    tile.button->onClick.RemoveAllListeners();
    tile.button->onClick.AddListener(std::move(open));
}

// Reads the owned and equipped flags at the moment of the call. It runs for the grid and again on
// each press, so the popup follows purchases and swaps made since the tile was built.
NewPombleShopUI::Offer NewPombleShopUI::PombleOffer(const PombleConfig& config) const {
    const PombleManager& pets = Hub().GetPombleManager();
    return {Pomble,
            config.PombleName,
            PombleManager::GetPombleSprite(config.Id),
            engine::Color::White(),
            config.PombleShopType,
            config.Price,
            pets.IsEquipped(config.Id),
            pets.IsOwned(config.Id)};
}

NewPombleShopUI::Offer NewPombleShopUI::BestieOffer(const BestieConfig& config) const {
    const BestieManager& besties = Hub().GetBestieManager();
    return {Bestie,
            config.BestieName,
            BestieManager::GetBestieSprite(config.Id),
            engine::Color::White(),
            config.BestieShopType,
            config.Price,
            besties.IsEquipped(config.Id),
            besties.IsOwned(config.Id)};
}

// Dances share one picture and are told apart by tint. Their currency is fixed as candy here,
// matching the currency BuyDanceButtonPressed passes to Pay.
NewPombleShopUI::Offer NewPombleShopUI::DanceOffer(int id) const {
    const DanceManager& dances = Hub().GetDanceManager();
    return {Dance,
            dances.GetName(id),
            danceIcon,
            DanceColour(id),
            Constants::CANDY,
            dances.GetPrice(id),
            dances.IsEquipped(id),
            dances.IsOwned(id)};
}

// Opening the popup

void NewPombleShopUI::PombleShopItemPressed(const PombleConfig& config, PombleShopItemTile& tile) {
    // Recorded before the popup opens: a purchase or swap moves the equipped mark to the selected
    // tile, and closing the popup looks at purchaseType to decide whether music must be restored.
    purchaseType = Pomble;
    _currentlySelectedPomble = &tile;
    Sounds().ButtonClicked();
    const int id = config.Id;
    OpenPopup(
        PombleOffer(config), [this, config] { BuyPombleButtonPressed(config); },
        [this, id] { SwapPombleButtonPressed(id); });
}

void NewPombleShopUI::BestieShopItemPressed(const BestieConfig& config, PombleShopItemTile& tile) {
    purchaseType = Bestie;
    _currentlySelectedBestie = &tile;
    Sounds().ButtonClicked();
    const int id = config.Id;
    OpenPopup(
        BestieOffer(config), [this, config] { BuyBestieButtonPressed(config); },
        [this, id] { SwapBestieButtonPressed(id); });
}

void NewPombleShopUI::DanceShopItemPressed(int id, PombleShopItemTile& tile) {
    purchaseType = Dance;
    _currentlySelectedDance = &tile;
    Sounds().ButtonClicked();
    // Starts this dance's music along with the popup; CloseItemSelectionPopup brings back the
    // music that suits the room.
    Sounds().PlayDanceMusic(id);
    OpenPopup(
        DanceOffer(id), [this, id] { BuyDanceButtonPressed(id); },
        [this, id] { SwapDanceButtonPressed(id); });
}

// The same popup object serves every item, so the handlers of the previous item are removed first;
// otherwise the buy button could still carry that item's purchase. The buy and swap actions come
// from the caller, which keeps this method free of any kind-specific logic.
void NewPombleShopUI::OpenPopup(const Offer& offer, std::function<void()> buy, std::function<void()> swap) {
    ItemSelectionPopupScript* popup = _itemSelectionPopup;
    if (popup == nullptr) {
        return;
    }
    popup->RemoveHandlers();
    if (popup->ExitButton != nullptr) {
        popup->ExitButton->onClick.AddListener([this] { CloseItemSelectionPopup(); });
    }
    // At most one of the two is true. An item not owned can be bought, an owned one can be swapped
    // in, and the equipped one offers neither, leaving just the exit button.
    const bool canBuy = !offer.equipped && !offer.owned;
    const bool canSwap = !offer.equipped && offer.owned;
    SetActiveIfAny(popup->BuyButton != nullptr ? &popup->BuyButton->GetGameObject() : nullptr, canBuy);
    SetActiveIfAny(popup->SwapButton != nullptr ? &popup->SwapButton->GetGameObject() : nullptr, canSwap);
    if (canBuy && popup->BuyButton != nullptr) {
        popup->BuyButton->onClick.AddListener(std::move(buy));
    }
    if (canSwap && popup->SwapButton != nullptr) {
        popup->SwapButton->onClick.AddListener(std::move(swap));
    }
    popup->GetGameObject().SetActive(true);
    if (popup->ItemTitle != nullptr) {
        popup->ItemTitle->SetText(offer.name);
    }
    if (popup->ItemIcon != nullptr) {
        popup->ItemIcon->sprite = offer.sprite;
        popup->ItemIcon->color = offer.tint;
    }
    if (popup->Price != nullptr) {
        popup->Price->SetText(std::to_string(offer.price));
    }
    // The two icons are set independently, so an offer in neither currency hides both.
    SetActiveIfAny(popup->CandyIcon, offer.currency == Constants::CANDY);
    SetActiveIfAny(popup->IceCreamIcon, offer.currency == Constants::ICECREAM);
}

void NewPombleShopUI::CloseItemSelectionPopup() {
    Sounds().PopUpClosed();
    // Only opening a dance changes the music, so pets and besties leave it alone. A sleeping pet
    // gets the sleeping music back, otherwise the living room's returns.
    if (purchaseType == Dance) {
        if (Hub().GetMeterManager().IsSleeping()) {
            Sounds().PlaySleepingMusic();
        } else {
            Sounds().PlayLivingRoomMusic();
        }
    }
    if (ItemSelectionPopupScript* popup = _itemSelectionPopup) {
        popup->GetGameObject().SetActive(false);
        popup->RemoveHandlers();
    }
}

// Looks at the popup's own active flag, which says nothing about whether its parents are active.
bool NewPombleShopUI::IsItemSelectionPopupOpen() const {
    return _itemSelectionPopup != nullptr && _itemSelectionPopup->GetGameObject().IsActiveSelf();
}

// Buying

void NewPombleShopUI::BuyPombleButtonPressed(const PombleConfig& config) {
    // Saved before Pay, because a shortage makes Pay return false and the purchase may be finished
    // later by CompletePurchasePaidWithCandy, which has only these members to go by.
    purchaseType = Pomble;
    currentPombleConfig = config;
    Sounds().ButtonClicked();
    if (Pay(config.PombleShopType, config.Price)) {
        PurchasePomble(config);
    }
}

void NewPombleShopUI::BuyBestieButtonPressed(const BestieConfig& config) {
    purchaseType = Bestie;
    currentBestieConfig = config;
    Sounds().ButtonClicked();
    if (Pay(config.BestieShopType, config.Price)) {
        PurchaseBestie(config);
    }
}

void NewPombleShopUI::BuyDanceButtonPressed(int id) {
    purchaseType = Dance;
    currentDanceID = id;
    Sounds().ButtonClicked();
    if (Pay(Constants::CANDY, Hub().GetDanceManager().GetPrice(id))) {
        PurchaseDance(id);
    }
}

// Short of the currency, the offers of the out-of-currency popups open over the item popup.
bool NewPombleShopUI::Pay(const std::string& currency, int price) {
    engine::Store& store = App().GetStore();
    // A currency without an entry in the store ends here, with no popup opened and nothing
    // charged.
    if (!store.HasKey(currency)) {
        return false;
    }
    const int balance = store.GetInt(currency);
    // An exact balance is enough: 80 against a price of 80 leaves 0 and returns true, while 79
    // opens an offer and leaves the store unchanged.
    if (balance < price) {
        if (uiManager != nullptr && currency == Constants::CANDY) {
            uiManager->ShowOutOfCandyPopUp(true);
        } else if (uiManager != nullptr) {
            // Passing this object names the requester to call back once the cones are covered; the
            // candy branch passes none.
            uiManager->ShowOutOfConesPopUp(true, price, this);
        }
        return false;
    }
    Sounds().PopUpOpened();
    // Hidden directly rather than through CloseItemSelectionPopup, so that method's closing sound
    // and music change do not run on a purchase.
    if (_itemSelectionPopup != nullptr) {
        _itemSelectionPopup->GetGameObject().SetActive(false);
    }
    store.SetInt(currency, balance - price);
    return true;
}

// Goes straight to the Purchase methods and past Pay, which would charge the shop price as well.
// The selected tile recorded at the press must still be the one being bought, since MoveEquipped
// marks it.
void NewPombleShopUI::CompletePurchasePaidWithCandy() {
    if (purchaseType == Pomble) {
        PurchasePomble(currentPombleConfig);
    } else if (purchaseType == Bestie) {
        PurchaseBestie(currentBestieConfig);
    } else if (purchaseType == Dance) {
        PurchaseDance(currentDanceID);
    }
}

// With tile 2 equipped and tile 5 selected, tile 2 changes to "yours", tile 5 to "selected", and
// the equipped handle then points at tile 5. Selecting the equipped tile again skips the first
// step, and an empty selection leaves no tile recorded as equipped.
void NewPombleShopUI::MoveEquipped(Tile& equipped, Tile& selected) {
    if (equipped != nullptr && equipped != selected) {
        WordFor(*equipped, State::Owned);
    }
    if (selected != nullptr) {
        WordFor(*selected, State::Equipped);
    }
    equipped = selected;
}

void NewPombleShopUI::AfterPurchase() {
    if (_itemSelectionPopup != nullptr) {
        _itemSelectionPopup->RemoveHandlers();
    }
    Sounds().Celebrate();
}

void NewPombleShopUI::PurchasePomble(const PombleConfig& config) {
    MoveEquipped(_currentlyEquippedPomble, _currentlySelectedPomble);
    AfterPurchase();
    Hub().GetAnalyticsManager().ReportPomblePurchased(config.Id);
    engine::Store& store = App().GetStore();
    // Buying also equips: one key per pet records ownership, while a single shared key holds the
    // active id. The costume goes back to 0 because the active pet has changed.
    store.SetInt(Constants::POMBLE_PREFIX + std::to_string(config.Id), 1);
    store.SetInt(Constants::EQUIPPED_POMBLE, config.Id);
    store.SetInt(Constants::EQUIPPED_COSTUME, 0);
    // The shop closes first, so that closing it does not bring back the panels the reveal hides.
    if (uiManager != nullptr) {
        uiManager->ClosePopUpUI(false);
        uiManager->NewPombleLootBox(config.Id);
    }
}

void NewPombleShopUI::PurchaseBestie(const BestieConfig& config) {
    MoveEquipped(_currentlyEquippedBestie, _currentlySelectedBestie);
    AfterPurchase();
    Hub().GetAnalyticsManager().ReportBestiePurchased(config.Id);
    engine::Store& store = App().GetStore();
    store.SetInt(Constants::BESTIE_PREFIX + std::to_string(config.Id), 1);
    store.SetInt(Constants::EQUIPPED_BESTIE, config.Id);
    store.SetInt(Constants::EQUIPPED_COSTUME, 0);
    if (uiManager != nullptr) {
        // The new bestie is swapped in and its screen chosen before the shop closes, the reverse
        // of the pet purchase, which closes first and then starts its reveal.
        uiManager->SwapBestie(config.Id);
        uiManager->SwitchMainScreen(UIManager::BestieScreen);
        uiManager->ClosePopUpUI(false);
    }
}

void NewPombleShopUI::PurchaseDance(int id) {
    MoveEquipped(_currentlyEquippedDance, _currentlySelectedDance);
    AfterPurchase();
    Hub().GetAnalyticsManager().ReportDancePurchased(id);
    engine::Store& store = App().GetStore();
    // Ownership and the active dance are written as for the other kinds, but the costume key is
    // left alone: a dance does not change who wears it.
    store.SetInt(Constants::DANCE_PREFIX + std::to_string(id), 1);
    store.SetInt(Constants::EQUIPPED_DANCE, id);
    if (uiManager != nullptr) {
        uiManager->OnSwapDance();
        uiManager->SwitchMainScreen(UIManager::BestieScreen);
        uiManager->ClosePopUpUI(false);
    }
}

// Swapping to an owned item

void NewPombleShopUI::SwapPombleButtonPressed(int id) {
    // Used without a null test because OpenPopup attaches the swap action only after it has found
    // a popup.
    _itemSelectionPopup->RemoveHandlers();
    Sounds().ButtonClicked();
    engine::Store& store = App().GetStore();
    // The item is already owned, so only the equipped id and the costume are written; there is no
    // ownership flag to set and no charge.
    store.SetInt(Constants::EQUIPPED_POMBLE, id);
    store.SetInt(Constants::EQUIPPED_COSTUME, 0);
    CloseItemSelectionPopup();
    MoveEquipped(_currentlyEquippedPomble, _currentlySelectedPomble);
    if (uiManager != nullptr) {
        uiManager->SwapPomble(id, true);
    }
    CloseShop();
}

void NewPombleShopUI::SwapBestieButtonPressed(int id) {
    _itemSelectionPopup->RemoveHandlers();
    Sounds().ButtonClicked();
    engine::Store& store = App().GetStore();
    store.SetInt(Constants::EQUIPPED_BESTIE, id);
    store.SetInt(Constants::EQUIPPED_COSTUME, 0);
    // purchaseType is still Bestie from the press, so this closes the popup without touching the
    // music.
    CloseItemSelectionPopup();
    MoveEquipped(_currentlyEquippedBestie, _currentlySelectedBestie);
    if (uiManager != nullptr) {
        uiManager->SwapBestie(id);
        uiManager->SwitchMainScreen(UIManager::BestieScreen);
    }
    CloseShop();
}

void NewPombleShopUI::SwapDanceButtonPressed(int id) {
    _itemSelectionPopup->RemoveHandlers();
    Sounds().ButtonClicked();
    App().GetStore().SetInt(Constants::EQUIPPED_DANCE, id);
    // With purchaseType still Dance, closing restores the room's music first; OnSwapDance and the
    // change of screen come after it.
    CloseItemSelectionPopup();
    MoveEquipped(_currentlyEquippedDance, _currentlySelectedDance);
    if (uiManager != nullptr) {
        uiManager->OnSwapDance();
        uiManager->SwitchMainScreen(UIManager::BestieScreen);
    }
    CloseShop();
}

// Passes true, whereas the Purchase methods close with false; keep the two apart when adding a new
// way out of the shop.
void NewPombleShopUI::CloseShop() {
    if (uiManager != nullptr) {
        uiManager->ClosePopUpUI(true);
    }
}

// Level-ups

void NewPombleShopUI::UpdatePombleLockedItem(int unlockId) {
    // Clears whatever item the popup was last set up for; the next press on a tile fills it again
    // through OpenPopup.
    if (_itemSelectionPopup != nullptr) {
        _itemSelectionPopup->RemoveHandlers();
    }
    for (const Tile& handle : _pombleItemPool) {
        PombleShopItemTile* tile = handle;
        if (tile == nullptr || tile->id != unlockId) {
            continue;
        }
        // A local copy, because the click handler below captures the config and outlives this
        // call.
        const PombleConfig config = Hub().GetPombleManager().GetPombleConfig(unlockId);
        tile->ShowPrice(config.Price, config.PombleShopType);
        tile->Tint(State::NotOwned);
        OnTileClicked(*tile, [this, config, tile] { PombleShopItemPressed(config, *tile); });
        // Stops at the first tile with this id. An id that matches no tile leaves the grid as it
        // was.
        return;
    }
}

void NewPombleShopUI::UpdateBestieLockedItem(int unlockId) {
    if (_itemSelectionPopup != nullptr) {
        _itemSelectionPopup->RemoveHandlers();
    }
    // Works on the grid already built: the matching tile trades its lock level for a price and
    // gains the click handler that CreateBestieShop withheld.
    for (const Tile& handle : _bestieItemPool) {
        PombleShopItemTile* tile = handle;
        if (tile == nullptr || tile->id != unlockId) {
            continue;
        }
        const BestieConfig config = Hub().GetBestieManager().GetBestieConfig(unlockId);
        tile->ShowPrice(config.Price, config.BestieShopType);
        tile->Tint(State::NotOwned);
        OnTileClicked(*tile, [this, config, tile] { BestieShopItemPressed(config, *tile); });
        return;
    }
}

} // namespace game
