/*
 * Loads the game's real asset files and checks that they are complete and agree with one another:
 * sounds, pet and bestie catalogues, costumes, dances, foods and translations. Most of the links
 * between them are plain strings or numbers, such as a voice family, a costume id or a text id, so
 * a mistake in one file shows up only when it is compared with another. Read gives the raw JSON,
 * while the catalogue and text loaders report into a log that several tests require to stay empty.
 */
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/app/Application.h"
#include "engine/log/Log.h"
#include "game/Food/Food.h"
#include "game/GameData/Config/BestieConfig.h"
#include "game/GameData/Config/CostumeConfig.h"
#include "game/GameData/Config/DanceConfig.h"
#include "game/GameData/Config/PombleConfig.h"
#include "game/Misc/Localisation/LocalisationData.h"

namespace {

nlohmann::json Read(const char* relative) {
    std::ifstream in(engine::Application::AssetPath(relative));
    // A file that is missing or malformed makes the parser throw, which fails the test that asked
    // for it.
    return nlohmann::json::parse(in);
}

// Gathers every string in the tree, at whatever depth, so new groups of sounds are covered without
// a change here. For {"a": ["x", "y"], "b": "z"} it returns x, y and z; keys are not included.
std::vector<std::string> ClipPaths(const nlohmann::json& node) {
    std::vector<std::string> paths;
    if (node.is_string()) {
        paths.push_back(node.get<std::string>());
    }
    // Iterating a single JSON value yields that value itself, so without the empty array a string
    // would recurse into itself without end.
    for (const nlohmann::json& child : node.is_structured() ? node : nlohmann::json::array()) {
        for (std::string& path : ClipPaths(child)) {
            paths.push_back(std::move(path));
        }
    }
    return paths;
}

game::LocalisationData Texts(const std::string& code, engine::Log& log) {
    return *game::LocalisationData::Load(engine::Application::AssetPath("localisation/" + code + ".json"),
                                         code, log);
}

TEST(ShippedData, EverySoundIsMadeShortAndReadable) {
    const nlohmann::json table = Read("sounds/sounds.json");
    engine::Log log;
    const std::vector<std::string> paths = ClipPaths(table);
    // Guards the loop below, which would pass without checking anything if the table gave no
    // paths.
    EXPECT_GT(paths.size(), 100u);
    for (const std::string& path : paths) {
        const engine::AudioClipPtr clip =
            engine::AudioClip::Load(engine::Application::AssetPath(path), path, log);
        // This has to stop the test, because the next lines use the clip.
        ASSERT_NE(clip, nullptr) << path;
        EXPECT_GT(clip->GetLength(), 0.05f) << path;
        // The folder in the path decides the limit: up to 40 seconds for music, 3 for other
        // sounds.
        const bool music = path.find("/music/") != std::string::npos;
        EXPECT_LT(clip->GetLength(), music ? 40.0f : 3.0f) << path;
    }
    EXPECT_GE(table["music"]["livingRoomMusic"].size(), 3u);
    EXPECT_GE(table["music"]["minigameMusic"].size(), 3u);
    // The count has to match the six rows of the dance table checked further down.
    EXPECT_EQ(table["music"]["danceMusic"].size(), 6u) << "one tune per dance";
}

TEST(ShippedData, EveryPetFamilySpeaksEveryCategoryInSeveralWays) {
    const nlohmann::json voices = Read("sounds/sounds.json")["voices"];
    engine::Log log;
    for (const game::PombleConfig& pet :
         game::LoadPombleCatalogue(engine::Application::AssetPath("catalogue/pets.json"), log)) {
        // Pets name their voice by family, so several can share one. This loop checks that each
        // name leads somewhere; the next one checks the families themselves, including any that no
        // pet uses.
        ASSERT_TRUE(voices.contains(pet.VoiceFamily)) << pet.PombleName;
    }
    for (const auto& [family, voice] : voices.items()) {
        for (const char* category : {"noise", "yawn", "eat", "eatNom", "happy", "happyLoop", "idle",
                                     "petting", "sad", "yummy", "squish", "hungry"}) {
            // A lone string has size 1 in this library, so a category must really be a list of at
            // least three entries to pass.
            EXPECT_GE(voice[category].size(), 3u) << family << " " << category;
        }
        // Unlike the categories above, this one is a single path and not a list to choose from.
        EXPECT_TRUE(voice["squishLoop"].is_string()) << family;
    }
}

TEST(ShippedData, TheCataloguesHoldTheFixedIdsWithEverythingTheShopsNeed) {
    engine::Log log;
    const auto pets = game::LoadPombleCatalogue(engine::Application::AssetPath("catalogue/pets.json"), log);
    const auto besties =
        game::LoadBestieCatalogue(engine::Application::AssetPath("catalogue/besties.json"), log);
    // The streamed message is evaluated only on failure, so front() is not called on an empty log.
    EXPECT_TRUE(log.GetLines().empty()) << log.GetLines().front();
    ASSERT_GE(pets.Size(), 16u);
    ASSERT_GE(besties.Size(), 20u);
    // Shared by both loops below through the lambda, so a pet and a bestie may not use the same
    // template either.
    std::set<std::string> templates;
    const auto check = [&templates](const std::string& name, const std::string& currency, int price,
                                    const std::string& templateName, const std::vector<int>& costumes) {
        EXPECT_FALSE(name.empty());
        EXPECT_TRUE(currency == "Candy" || currency == "IceCreamCones") << name;
        EXPECT_GT(price, 0) << name;
        EXPECT_TRUE(templates.insert(templateName).second) << "one template per character: " << templateName;
        EXPECT_FALSE(costumes.empty()) << name;
        for (const int costume : costumes) {
            // The range matches the ids 0 to 7 of the costume table.
            EXPECT_TRUE(costume >= 0 && costume <= 7) << name;
        }
    };
    for (const game::PombleConfig& pet : pets) {
        check(pet.PombleName, pet.PombleShopType, pet.Price, pet.PombleTemplate, pet.CompatibleCostumes);
        // Costume 0 is costume-empty, and its place in the list matters, not just its presence.
        EXPECT_EQ(pet.CompatibleCostumes.front(), 0) << "the wardrobe opens undressed: " << pet.PombleName;
    }
    for (const game::BestieConfig& bestie : besties) {
        check(bestie.BestieName, bestie.BestieShopType, bestie.Price, bestie.BestieTemplate,
              bestie.CompatibleCostumes);
        EXPECT_GE(bestie.Series, 1) << bestie.BestieName << " would never be shown";
    }
}

TEST(ShippedData, TheCostumeAndDanceTablesAreTheGamesOwn) {
    engine::Log log;
    const auto costumes =
        game::LoadCostumeCatalogue(engine::Application::AssetPath("catalogue/costumes.json"), log);
    // Id, name key and price. Rows are compared by position, so reordering the catalogue fails as
    // surely as changing a price.
    const std::vector<std::tuple<int, std::string, int>> expectedCostumes = {
        {0, "costume-empty", 10},  {1, "costume-headphones", 10}, {2, "costume-superhero", 20},
        {3, "costume-pirate", 30}, {4, "costume-bumblebee", 30},  {5, "costume-disco", 50},
        {6, "costume-witch", 30},  {7, "costume-pumpkin", 30},
    };
    // Equal sizes are required before the loop, which uses one index for both lists.
    ASSERT_EQ(costumes.Size(), expectedCostumes.size());
    for (std::size_t i = 0; i < costumes.Size(); ++i) {
        const game::CostumeConfig& c = costumes.Records()[i];
        EXPECT_EQ(std::make_tuple(c.Id, c.NameKey, c.Price), expectedCostumes[i]);
    }
    const auto dances =
        game::LoadDanceCatalogue(engine::Application::AssetPath("catalogue/dances.json"), log);
    // Id, name key, animation, price and currency. The first dance is free, which is why dances
    // are not held to the price above zero that pets and besties need.
    const std::vector<std::tuple<int, std::string, std::string, int, std::string>> expectedDances = {
        {0, "pomble-dance", "dancePomble", 0, "Candy"},    {1, "swing-dance", "danceSwing", 10, "Candy"},
        {2, "tango-dance", "danceTango", 10, "Candy"},     {3, "hype-dance", "danceHype", 10, "Candy"},
        {4, "shuffle-dance", "danceShuffle", 10, "Candy"}, {5, "line-dance", "danceLine", 10, "Candy"},
    };
    ASSERT_EQ(dances.Size(), expectedDances.size());
    for (std::size_t i = 0; i < dances.Size(); ++i) {
        const game::DanceConfig& d = dances.Records()[i];
        EXPECT_EQ(std::make_tuple(d.Id, d.NameKey, d.Animation, d.Price, d.Currency), expectedDances[i]);
    }
    EXPECT_TRUE(log.GetLines().empty());
}

TEST(ShippedData, EveryLanguageTranslatesEveryTextAndNothingElse) {
    engine::Log log;
    const nlohmann::json list = Read("localisation/languages.json");
    ASSERT_EQ(list["tables"].front(), "en-US") << "English comes first: it stands in for missing texts";
    const game::LocalisationData english = Texts("en-US", log);
    // The English ids become the reference for everything that follows: the other languages, the
    // catalogues and the ids listed at the end.
    std::set<std::string> ids;
    for (const game::LocalisationEntry& entry : english.Data) {
        EXPECT_TRUE(ids.insert(entry.Id).second) << "twice: " << entry.Id;
        EXPECT_FALSE(entry.Text.empty()) << entry.Id;
    }
    for (const std::string code : {"fr-FR", "ja-JP"}) {
        std::set<std::string> translated;
        // Data is a member of the returned temporary, and binding the loop to it keeps the whole
        // object alive until the loop ends. Going through a function that returns a reference
        // would not give that guarantee before C++23.
        for (const game::LocalisationEntry& entry : Texts(code, log).Data) {
            translated.insert(entry.Id);
            EXPECT_FALSE(entry.Text.empty()) << code << " " << entry.Id;
        }
        // Comparing whole sets catches both a text that is missing and one that English does not
        // have.
        EXPECT_EQ(translated, ids) << code;
    }
    // Costumes, dances and foods hold text ids rather than words to display, so each must have an
    // entry in the language files.
    for (const game::CostumeConfig& costume :
         game::LoadCostumeCatalogue(engine::Application::AssetPath("catalogue/costumes.json"), log)) {
        EXPECT_TRUE(ids.count(costume.NameKey)) << costume.NameKey;
    }
    for (const game::DanceConfig& dance :
         game::LoadDanceCatalogue(engine::Application::AssetPath("catalogue/dances.json"), log)) {
        EXPECT_TRUE(ids.count(dance.NameKey)) << dance.NameKey;
    }
    for (const game::Food& food :
         game::LoadFoodCatalogue(engine::Application::AssetPath("catalogue/foods.json"), log)) {
        EXPECT_TRUE(ids.count(food.name)) << food.name;
    }
    // These ids are matched letter for letter, including the space in one and the punctuation in
    // others, so tidying the spelling in the language files alone would fail here.
    for (const char* id : {"version", "level-small", "n-b-pomble-wants-play-game-with you",
                           "daily-reward-day", "desc-wibbet", "desc-captain-puff", "time:", "way-to-go!"}) {
        EXPECT_TRUE(ids.count(id)) << id;
    }
    // One log is passed to all the loads above, so a complaint from any of them fails the test.
    EXPECT_TRUE(log.GetLines().empty());
}

} // namespace
