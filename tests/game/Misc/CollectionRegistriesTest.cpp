/*
 * Checks the managers of the four collections, pets, besties, costumes and dances, inside a
 * running game. What exists comes from catalogue files read when the game starts, and what the
 * player owns, wears or has seen comes from integer keys in the store. Tests therefore write store
 * keys directly and see the managers' answers change at once, while a changed catalogue has to be
 * in place before a start or restart. The later tests feed the managers stray records, broken
 * files and unknown ids to pin down what they fall back to.
 */
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/BestieManager.h"
#include "game/Misc/CostumeManager.h"
#include "game/Misc/DanceManager.h"
#include "game/Misc/LevelManager.h"
#include "game/Misc/Localisation/LocalisationManager.h"
#include "game/Misc/PombleManager.h"
#include "support/AssetOverride.h"
#include "support/GameHarness.h"

namespace {

using testing_support::GameHarness;

// Needs a live GameHarness, as it follows the pointer to the running game unchecked. Call it again
// after a restart instead of keeping the reference.
game::AppManager& Hub() {
    return *game::AppManager::instance;
}

// Tells a missing key from a stored 0. The difference counts here: pet 8 is owned from the start
// but must have no viewed key, while pet 15 must have one that holds 0.
std::string Stored(engine::Store& store, const std::string& key) {
    return store.HasKey(key) ? std::to_string(store.GetInt(key)) : "absent";
}

TEST(CollectionKeys, AFreshStartOwnsTheStarterItems) {
    GameHarness game;
    engine::Store& store = game.Store();
    // Mostly the edges of each collection: the starter items, the last id, and the id one past it,
    // which must have no key. Pets run from 0 to 15, besties from 0 to 19, dances from 0 to 5 and
    // costumes from 0 to 7.
    const struct {
        std::string key;
        const char* value;
    } expected[] = {
        {"Pomble_1", "1"},
        {"Pomble_8", "1"},
        {"EquippedPomble", "1"},
        {"PombleViewed_1", "1"},
        {"PombleViewed_8", "absent"},
        {"Pomble_0", "0"},
        {"PombleViewed_0", "0"},
        {"Pomble_15", "0"},
        {"PombleViewed_15", "0"},
        {"Pomble_16", "absent"},
        {"Bestie_0", "1"},
        {"BestieViewed_0", "1"},
        {"EquippedBestie", "0"},
        {"Bestie_19", "0"},
        {"BestieViewed_19", "0"},
        {"Bestie_20", "absent"},
        {"Dance_0", "1"},
        {"DanceViewed_0", "1"},
        {"EquippedDance", "0"},
        {"Dance_5", "0"},
        {"DanceViewed_5", "0"},
        {"Dance_6", "absent"},
        {"EquippedCostume", "0"},
        {"Costume_8", "absent"},
    };
    for (const auto& e : expected) {
        EXPECT_EQ(Stored(store, e.key), e.value) << e.key;
    }
    for (int id = 0; id <= 7; ++id) {
        EXPECT_EQ(Stored(store, "Costume_" + std::to_string(id)), "0") << id;
    }
    for (int id = 2; id <= 15; ++id) {
        // Pet 8 is a starter and is owned; the other starter, pet 1, lies before the range.
        if (id != 8) {
            EXPECT_EQ(Stored(store, "Pomble_" + std::to_string(id)), "0") << id;
        }
    }
}

TEST(CollectionKeys, APetAddedToTheCatalogueGetsItsKeysAndThePlayersChoicesStay) {
    GameHarness game;
    engine::Store& store = game.Store();
    store.SetString("TutorialCompleted", "true"); // an unfinished tutorial would wipe the store
    store.SetInt("Pomble_4", 1);
    store.SetInt("EquippedPomble", 4);
    store.SetInt("PombleViewed_2", 1);
    store.SetInt("Costume_3", 1);
    store.SetInt("EquippedCostume", 3);

    std::ifstream shipped(engine::Application::AssetPath("catalogue/pets.json"));
    nlohmann::json catalogue = nlohmann::json::parse(shipped);
    // A copy of the last record has every field a pet needs, so just the id and name have to
    // change. Id 16 follows on from 15; a record with a gap before it would be left out.
    nlohmann::json added = catalogue["pets"].back();
    added["id"] = 16;
    added["name"] = "Newcomer";
    catalogue["pets"].push_back(added);
    // Has to exist when the restart reads the catalogue, so the file is written first and the
    // object lives to the end of the test.
    testing_support::AssetOverride assets;
    assets.Write("catalogue/pets.json", catalogue.dump());
    game.Restart(60.0);

    // Fetched again after the restart instead of using the reference from before it.
    engine::Store& after = game.Store();
    // The 16 shipped pets, counted from id 0, and the new one.
    EXPECT_EQ(Hub().GetPombleManager().Pombles.Size(), 17u);
    EXPECT_EQ(Stored(after, "Pomble_16"), "0");
    EXPECT_EQ(Stored(after, "PombleViewed_16"), "0");
    EXPECT_EQ(Stored(after, "Pomble_4"), "1");
    EXPECT_EQ(Stored(after, "EquippedPomble"), "4");
    EXPECT_EQ(Stored(after, "PombleViewed_2"), "1");
    EXPECT_EQ(Stored(after, "Pomble_1"), "1");
    EXPECT_EQ(Stored(after, "EquippedCostume"), "3");
    EXPECT_EQ(Stored(after, "Costume_3"), "1");
}

TEST(CollectionLocks, ItemsUnlockAtTheFirstLevelThatNamesThem) {
    GameHarness game;
    const game::PombleManager& pets = Hub().GetPombleManager();
    const game::BestieManager& besties = Hub().GetBestieManager();
    // The pairs around a level show that an item opens on reaching it: bestie 13 is locked at
    // level 3 and open at level 4. An unlock level of -1 belongs to items that are open from level
    // 1, such as bestie 4 or pet 8.
    const struct {
        int level;
        bool pet;
        int id;
        bool locked;
        int unlockLevel;
    } cases[] = {
        {3, false, 3, false, 3},  {2, false, 3, true, 3},  {3, false, 13, true, 4},  {4, false, 13, false, 4},
        {4, false, 7, true, 5},   {5, false, 7, false, 5}, {1, false, 0, false, -1}, {1, false, 4, false, -1},
        {19, false, 5, true, 20}, {3, true, 7, true, 4},   {4, true, 7, false, 4},   {14, true, 3, true, 15},
        {15, true, 3, false, 15}, {9, true, 6, true, 10},  {1, true, 1, false, -1},  {1, true, 8, false, -1},
        {1, true, 0, false, -1},
    };
    for (const auto& c : cases) {
        // The managers read the level from the store on each question, so one game serves all the
        // cases.
        game.Store().SetInt("PlayerLevel", c.level);
        if (c.pet) {
            EXPECT_EQ(pets.CheckIfPombleIsLocked(c.id), c.locked)
                << "pet " << c.id << " at level " << c.level;
            // The unlock level of a pet is returned as text and that of a bestie as a number, so
            // -1 has to come back as "-1" here.
            EXPECT_EQ(pets.GetPombleUnlockLevel(c.id), std::to_string(c.unlockLevel)) << "pet " << c.id;
        } else {
            EXPECT_EQ(besties.CheckIfBestieIsLocked(c.id), c.locked)
                << "bestie " << c.id << " at level " << c.level;
            EXPECT_EQ(besties.GetBestieUnlockLevel(c.id), c.unlockLevel) << "bestie " << c.id;
        }
    }
}

TEST(CollectionLocks, NewPetsAreTheUnlockedUnownedUnseenOnes) {
    GameHarness game;
    engine::Store& store = game.Store();
    const game::PombleManager& pets = Hub().GetPombleManager();
    // Of pets 0 to 15, 1 and 8 are owned and 3, 6 and 7 locked at level 1.
    EXPECT_EQ(pets.GetNumberOfNewPombles(), 11);
    // Level 4 opens pet 7 alone; pets 6 and 3 wait for levels 10 and 15.
    store.SetInt("PlayerLevel", 4);
    EXPECT_EQ(pets.GetNumberOfNewPombles(), 12) << "pet 7 unlocks at level 4";
    store.SetInt("Pomble_7", 1);
    EXPECT_EQ(pets.GetNumberOfNewPombles(), 11) << "bought";
    store.SetInt("PombleViewed_2", 1);
    EXPECT_EQ(pets.GetNumberOfNewPombles(), 10) << "seen";
    store.SetInt("Pomble_8", 0);
    EXPECT_EQ(pets.GetNumberOfNewPombles(), 11) << "pet 8 has no viewed key, which reads as unseen";
}

TEST(CollectionQueries, SeriesOwnershipAndFallbacks) {
    GameHarness game;
    engine::Store& store = game.Store();
    const game::PombleManager& pets = Hub().GetPombleManager();
    const game::BestieManager& besties = Hub().GetBestieManager();

    EXPECT_EQ(pets.GetNumberOfSeries(), 3);
    std::vector<int> exclusives;
    for (const game::PombleConfig& pet : pets.GetPomblesFromSeries(0)) {
        exclusives.push_back(pet.Id);
    }
    EXPECT_EQ(exclusives, (std::vector<int>{8, 13, 15}));
    EXPECT_EQ(pets.GetNumberOfPomblesInSeries(0), 3);
    EXPECT_EQ(besties.GetNumberOfBestiesInSeries(0), 0) << "the bestie shop never shows series 0";
    // An unknown id yields the record with id 0, so a caller cannot tell from the result alone
    // that the id was wrong.
    EXPECT_EQ(pets.GetPombleConfig(99).Id, 0);
    EXPECT_EQ(besties.GetBestieConfig(42).Id, 0);
    EXPECT_EQ(pets.GetPombleUnlockKeys().size(), 16u);
    EXPECT_EQ(pets.GetPombleUnlockKeys()[15], "Pomble_15");
    EXPECT_EQ(besties.GetBestieUnlockKeys()[19], "Bestie_19");

    EXPECT_TRUE(pets.IsOwned(8));
    EXPECT_TRUE(pets.IsEquipped(1));
    EXPECT_FALSE(pets.IsOwned(16)) << "no key";
    EXPECT_FALSE(pets.CheckIfAllPomblesAreOwned());
    // Id 0 is included, unlike in the costume test, where the ownership check leaves costume 0
    // out.
    for (int id = 0; id < 16; ++id) {
        store.SetInt("Pomble_" + std::to_string(id), 1);
    }
    EXPECT_TRUE(pets.CheckIfAllPomblesAreOwned());
    store.SetInt("Bestie_5", 2);
    EXPECT_FALSE(besties.IsOwned(5)) << "only 1 means owned";
}

TEST(CollectionNames, AreResolvedInTheLanguageOfTheStart) {
    GameHarness::Options options;
    options.settings = {"language=fr-FR"};
    GameHarness game(options);
    const game::PombleManager& pets = Hub().GetPombleManager();
    EXPECT_EQ(Hub().GetCostumeManager().GetName(7), "Citrouille");
    EXPECT_EQ(Hub().GetDanceManager().GetName(5), "Danse en ligne");
    EXPECT_EQ(pets.GetDescription(5), Hub().Localise("desc-captain-puff"));
    EXPECT_FALSE(pets.GetDescription(7).empty());
    EXPECT_EQ(pets.GetDescription(8), "");
    EXPECT_EQ(pets.GetDescription(9), "") << "pets after 8 have no description";
    EXPECT_EQ(pets.GetName(5), "Captain Puff") << "names are not translated";
    // Names are looked up once, at the start. Switching the language changes the lookups that
    // follow but not the names the managers hold.
    Hub().GetLocalisationManager().NextLanguage();
    EXPECT_EQ(Hub().GetCostumeManager().GetName(7), "Citrouille") << "a later language change keeps them";
}

TEST(Costumes, PurchaseWithCandy) {
    // Costume 5 costs 50: 49 candies buy nothing, 50 leave 0 and 60 leave 10. Costume 1 costs 10.
    // A purchase also puts the costume on, so the worn id changes together with the owned flag.
    const struct {
        const char* name;
        int candy; // -1: no candy key
        // The id to buy, which also names the Costume_ key checked afterwards.
        int costume;
        int candyAfter;
        int owned;
        // The id expected in EquippedCostume, where 0 means that no costume is worn.
        int worn;
    } cases[] = {
        {"too little candy", 49, 5, 49, 0, 0}, {"just enough", 50, 5, 0, 1, 5},
        {"more than enough", 60, 5, 10, 1, 5}, {"a cheap one", 10, 1, 0, 1, 1},
        {"no candy key", -1, 1, -1, 0, 0},
    };
    for (const auto& c : cases) {
        GameHarness game;
        engine::Store& store = game.Store();
        if (c.candy < 0) {
            // Emptying the store is how the candy key is made to be missing. The two costume keys
            // are put back because the checks below read them.
            store.DeleteAll();
            store.SetInt("Costume_" + std::to_string(c.costume), 0);
            store.SetInt("EquippedCostume", 0);
        } else {
            store.SetInt("Candy", c.candy);
        }
        // Comes after the branch above, since emptying the store would remove the consent as well.
        store.SetString("GDPR", "true"); // so that the purchase is reported
        game::CostumeManager& costumes = Hub().GetCostumeManager();
        costumes.TryToPurchaseCostume(c.costume);
        const std::string key = "Costume_" + std::to_string(c.costume);
        // Uses the same -1 as the table, so a refused purchase that created a candy key would be
        // noticed.
        EXPECT_EQ(store.HasKey("Candy") ? store.GetInt("Candy") : -1, c.candyAfter) << c.name;
        EXPECT_EQ(store.GetInt(key), c.owned) << c.name;
        EXPECT_EQ(store.GetInt("EquippedCostume"), c.worn) << c.name;
        // A purchase that fails for lack of candy leaves the costume marked as waiting to be
        // bought; a successful one sets the mark back to -1.
        EXPECT_EQ(costumes.GetCostumeToBePurchased(), c.owned == 1 ? -1 : c.costume) << c.name;
        // The analytics client's "json:" line carries the event it sends.
        EXPECT_EQ(game.Log().Contains("costume_purchased:" + std::to_string(c.costume)), c.owned == 1)
            << c.name;
    }
}

TEST(Costumes, EquippingMarksOwnedAndWornButOnlyForKnownCostumes) {
    GameHarness game;
    engine::Store& store = game.Store();
    game::CostumeManager& costumes = Hub().GetCostumeManager();
    // Equipping checks neither candy nor ownership: a costume that was not owned becomes owned by
    // being put on.
    costumes.EquipCostume(3);
    EXPECT_EQ(store.GetInt("Costume_3"), 1);
    EXPECT_EQ(store.GetInt("EquippedCostume"), 3);
    // The ids end at 7, so 9 is unknown. The call must neither create a key nor take off the
    // costume that is worn.
    costumes.EquipCostume(9);
    EXPECT_FALSE(store.HasKey("Costume_9"));
    EXPECT_EQ(store.GetInt("EquippedCostume"), 3);

    EXPECT_FALSE(costumes.CheckIfAllCostumesAreOwned());
    for (int id = 1; id <= 7; ++id) {
        store.SetInt("Costume_" + std::to_string(id), 1);
    }
    EXPECT_TRUE(costumes.CheckIfAllCostumesAreOwned()) << "costume 0 is no costume and never counts";
    // The length does count costume 0, although the ownership check does not.
    EXPECT_EQ(costumes.getCostumeLength(), 8);
    EXPECT_EQ(costumes.GetCostumeUnlockKeys().front(), "Costume_0");
    EXPECT_EQ(costumes.GetCostumeUnlockKeys().back(), "Costume_7");
}

TEST(Costumes, EachPetWearsTheModelThatFitsIt) {
    GameHarness game;
    const game::CostumeManager& costumes = Hub().GetCostumeManager();
    // The fit depends on the costume and pet together, not on the pet alone: pet 6 gets the wide
    // pirate model but the normal disco one. Costume 0 and the unknown costume 9 both give the
    // empty model.
    const struct {
        int costume;
        int pet;
        const char* model;
    } cases[] = {
        {3, 6, "CostumePirateWide"}, {3, 1, "CostumePirateWide"}, {3, 7, "CostumePirate"},
        {5, 13, "CostumeDiscoWide"}, {5, 6, "CostumeDisco"},      {5, 15, "CostumeDiscoWide"},
        {9, 1, "CostumeEmpty"},      {0, 5, "CostumeEmpty"},      {1, 5, "CostumeHeadphones"},
        {7, 13, "CostumePumpkin"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(costumes.GetCostumeTemplate(c.costume, c.pet), c.model) << c.costume << " on pet " << c.pet;
    }
}

TEST(Dances, OwnershipAndAnimations) {
    GameHarness game;
    engine::Store& store = game.Store();
    const game::DanceManager& dances = Hub().GetDanceManager();
    EXPECT_EQ(dances.GetNumberOfDances(), 6);
    EXPECT_EQ(dances.GetAnimation(2), "danceTango");
    EXPECT_EQ(dances.GetPrice(0), 0);
    EXPECT_EQ(dances.GetDanceType(4), "Candy");
    // Unlocked is not the same as owned: dance 5 is open on a fresh start while its key is still
    // 0.
    EXPECT_TRUE(dances.CheckIfDanceIsUnlocked(5));
    // Takes the name of an animation, not a dance id.
    EXPECT_TRUE(dances.GetIsBestieDancing("danceLine"));
    EXPECT_FALSE(dances.GetIsBestieDancing("idle"));

    EXPECT_TRUE(dances.IsOwned(0));
    EXPECT_TRUE(game.Log().Contains("IsOwned id: 0"));
    EXPECT_FALSE(dances.CheckIfDanceIsOwned(3));
    EXPECT_FALSE(dances.CheckIfAllDancesAreOwned());
    // Starts at 1 because dance 0 is owned from the start.
    for (int id = 1; id <= 5; ++id) {
        store.SetInt("Dance_" + std::to_string(id), 1);
    }
    EXPECT_TRUE(dances.CheckIfAllDancesAreOwned());
    store.SetInt("EquippedDance", 4);
    EXPECT_TRUE(dances.IsEquipped(4));
    EXPECT_EQ(dances.GetEquippedDance(), 4);
}

// One row for each collection, so that the same catalogue tests can run on all four.
struct CatalogueCase {
    const char* file;
    // The key of the record array inside the file, which also appears in the log line about an
    // unreadable catalogue.
    const char* list;
    // The tag in square brackets that opens the manager's log lines.
    const char* owner;
    const char* item;
    // A function and not a number, because the manager to ask exists only once the test has
    // started its game.
    std::function<std::size_t()> size;
};

// The lambdas look up the hub when they are called, so the list can be built before a game is
// running.
std::vector<CatalogueCase> Catalogues() {
    return {
        {"catalogue/pets.json", "pets", "PombleManager", "pet",
         [] { return Hub().GetPombleManager().Pombles.Size(); }},
        {"catalogue/besties.json", "besties", "BestieManager", "bestie",
         [] { return Hub().GetBestieManager().Besties.Size(); }},
        {"catalogue/costumes.json", "costumes", "CostumeManager", "costume",
         [] { return std::size_t(Hub().GetCostumeManager().getCostumeLength()); }},
        {"catalogue/dances.json", "dances", "DanceManager", "dance",
         [] { return std::size_t(Hub().GetDanceManager().GetNumberOfDances()); }},
    };
}

TEST(CollectionCatalogues, ARecordOutOfOrderIsLeftOutAndNamed) {
    for (const CatalogueCase& c : Catalogues()) {
        std::ifstream shipped(engine::Application::AssetPath(c.file));
        nlohmann::json catalogue = nlohmann::json::parse(shipped);
        const std::size_t shippedSize = catalogue[c.list].size();
        nlohmann::json stray = catalogue[c.list].back();
        // The shipped ids run on without gaps, so 40 cannot be the next one in any of the four
        // files.
        stray["id"] = 40;
        catalogue[c.list].push_back(stray);
        // Written before the game starts and declared before it, so the changed file is there for
        // the first read and is taken away after the game is gone.
        testing_support::AssetOverride assets;
        assets.Write(c.file, catalogue.dump());
        GameHarness game;
        // Just the stray record is dropped; the ones before it stay.
        EXPECT_EQ(c.size(), shippedSize) << c.file;
        EXPECT_TRUE(
            game.Log().Contains(std::string("[") + c.owner + "] " + c.item + " 40 is out of order in "))
            << c.file;
    }
}

// Without pets the game does not start at all (tests/app/DataFileTest.cpp).
TEST(CollectionCatalogues, AnUnreadableCatalogueIsLoggedAndTheHomeStillOpens) {
    for (const CatalogueCase& c : Catalogues()) {
        if (std::string_view(c.list) == "pets") {
            continue;
        }
        testing_support::AssetOverride assets;
        // The array and the object are left open, which makes the file invalid JSON and not merely
        // an empty list.
        assets.Write(c.file, "{\"" + std::string(c.list) + "\": [");
        GameHarness game;
        // With the tutorial marked as finished the restart opens the home scene, and it reads the
        // broken file once more.
        game.Store().SetString("TutorialCompleted", "true");
        game.Restart(60.0);
        game.Wait(3.0);
        EXPECT_EQ(game.Command("scene"), "scn_master\n") << c.file;
        EXPECT_EQ(c.size(), 0u) << c.file;
        EXPECT_TRUE(game.Log().Contains(std::string("[") + c.owner + "] no " + c.list + ": ")) << c.file;
        EXPECT_EQ(game.Log().Count(c.file + std::string(" is not valid JSON: ")), 1u) << c.file;
    }
}

TEST(CollectionQueries, AnIdTheCataloguesLackReadsEmptyAndNeverThrows) {
    GameHarness game;
    const game::PombleManager& pets = Hub().GetPombleManager();
    const game::BestieManager& besties = Hub().GetBestieManager();
    const game::CostumeManager& costumes = Hub().GetCostumeManager();
    const game::DanceManager& dances = Hub().GetDanceManager();
    // One id below the range, one above it, and the largest int, which would overflow if a lookup
    // added 1 to it before comparing.
    for (const int id : {-1, 99, std::numeric_limits<int>::max()}) {
        EXPECT_EQ(pets.GetName(id), "") << id;
        EXPECT_EQ(pets.GePombleType(id), "") << id;
        EXPECT_EQ(pets.GetPrice(id), 0) << id;
        EXPECT_EQ(pets.GetPombleTemplate(id), "") << id;
        EXPECT_TRUE(pets.GetCompatibleCostumes(id).empty()) << id;
        EXPECT_EQ(besties.GetName(id), "") << id;
        EXPECT_EQ(besties.GetBestieType(id), "") << id;
        EXPECT_EQ(besties.GetPrice(id), 0) << id;
        EXPECT_EQ(besties.GetBestieTemplate(id), "") << id;
        EXPECT_EQ(costumes.GetName(id), "") << id;
        EXPECT_EQ(costumes.GetPrice(id), 0) << id;
        // The costume model is the exception: it falls back to the name of the empty model, where
        // the templates of pets and besties fall back to an empty string.
        EXPECT_EQ(costumes.GetCostumeTemplate(id, 1), "CostumeEmpty") << id;
        EXPECT_EQ(dances.GetName(id), "") << id;
        EXPECT_EQ(dances.GetPrice(id), 0) << id;
        EXPECT_EQ(dances.GetDanceType(id), "") << id;
        EXPECT_EQ(dances.GetAnimation(id), "") << id;
    }
}

TEST(Costumes, BuyingACostumeTheWardrobeLacksDoesNothing) {
    GameHarness game;
    engine::Store& store = game.Store();
    // Enough candy for the purchases tested above, so the refusal comes from the unknown id and
    // not from the price.
    store.SetInt("Candy", 100);
    game::CostumeManager& costumes = Hub().GetCostumeManager();
    costumes.TryToPurchaseCostume(99);
    EXPECT_EQ(store.GetInt("Candy"), 100);
    EXPECT_FALSE(store.HasKey("Costume_99"));
    // Unlike a purchase that fails for lack of candy, an unknown costume is not left waiting to be
    // bought.
    EXPECT_EQ(costumes.GetCostumeToBePurchased(), -1);
    EXPECT_TRUE(game.Log().Contains("[CostumeManager] no costume 99 to buy"));
}

} // namespace
