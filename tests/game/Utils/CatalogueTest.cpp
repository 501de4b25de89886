/*
 * Writes small JSON files into temporary folders, loads them as catalogues and checks the records
 * kept, the lookups and the log lines. A positional catalogue accepts a record only if its id
 * equals its place in the list; a keyed one takes ids in any order and needs a rule for repeats.
 * Loading reports trouble through the log and still returns a catalogue, possibly empty. The last
 * tests check an id saved in a store against the loaded records.
 */
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/store/Store.h"
#include "game/Utils/Catalogue.h"
#include "support/TempDir.h"

namespace {

using testing_support::TempDir;

// A record shaped like the collections': its id is its position.
struct Sticker {
    int Id = 0;
    std::string Name;
};

// The JSON library finds this by argument-dependent lookup, so it must stay in the namespace of
// its record type. at() throws on a missing key, which is how {"id": 1} becomes an unreadable
// record whose log line mentions "name".
void from_json(const nlohmann::json& json, Sticker& sticker) {
    sticker.Id = json.at("id").get<int>();
    sticker.Name = json.at("name").get<std::string>();
}

// A record shaped like the food's: keyed, with its id under another name.
struct Treat {
    std::string name;
    int id = 0;
};

void from_json(const nlohmann::json& json, Treat& treat) {
    treat.id = json.at("id").get<int>();
    treat.name = json.at("name").get<std::string>();
}

using Stickers = game::Catalogue<Sticker>;
using Treats = game::Catalogue<Treat, &Treat::id>;

// The parts are the file, the key of its list, the tag printed in brackets and the word for one
// record. Together they give lines such as "[StickerBook] sticker 2 is out of order".
game::CatalogueSource Source(const std::filesystem::path& file) {
    return {file, "stickers", "StickerBook", "sticker"};
}

struct LoadCase {
    const char* name;
    std::optional<std::string> content;   // none: no file at all
    std::optional<game::RepeatedId> rule; // none: positional
    std::vector<int> ids;
    std::vector<std::string> names;
    std::vector<std::string> logged; // fragments of the last line the load writes, if any
};

// GoogleTest calls this to print a failing parameter by its name rather than as raw bytes.
void PrintTo(const LoadCase& c, std::ostream* out) {
    *out << c.name;
}

class CatalogueLoad : public ::testing::TestWithParam<LoadCase> {};

TEST_P(CatalogueLoad, KeepsTheGoodRecordsAndLogsEachOneLeftOut) {
    const LoadCase& c = GetParam();
    TempDir dir;
    const std::filesystem::path file = dir / "stickers.json";
    if (c.content) {
        // The temporary stream closes at the end of this statement, so the text is completely
        // written before the load reads it.
        std::ofstream(file) << *c.content;
    }
    engine::Log log;
    // Whether the case has a rule decides the kind of catalogue, so one test body covers both.
    const Stickers stickers =
        c.rule ? Stickers::Keyed(Source(file), *c.rule, log) : Stickers::Positional(Source(file), log);

    std::vector<int> ids;
    std::vector<std::string> names;
    for (const Sticker& sticker : stickers) {
        ids.push_back(sticker.Id);
        names.push_back(sticker.Name);
    }
    EXPECT_EQ(ids, c.ids);
    EXPECT_EQ(names, c.names);
    // Looks up each kept id again, because a record that was left out could shift the ones after
    // it and make Find return a neighbour.
    for (const int id : c.ids) {
        ASSERT_NE(stickers.Find(id), nullptr) << id;
        EXPECT_EQ(stickers.Find(id)->Id, id);
    }
    // A load without trouble must write nothing. The message calls front() only when the check
    // fails, and then there is a line to show.
    if (c.logged.empty()) {
        EXPECT_TRUE(log.GetLines().empty()) << log.GetLines().front();
        return;
    }
    // Guards the call to back() below, which is undefined on an empty list.
    ASSERT_FALSE(log.GetLines().empty());
    const std::string& line = log.GetLines().back();
    for (const std::string& fragment : c.logged) {
        EXPECT_NE(line.find(fragment), std::string::npos) << line << " lacks " << fragment;
    }
    EXPECT_NE(line.find(file.string()), std::string::npos) << line << " does not name the file";
}

constexpr game::RepeatedId First = game::RepeatedId::FirstKept;
constexpr game::RepeatedId Last = game::RepeatedId::LastKept;

// In "OutOfOrderIsLeftOut" the second place expects id 1, so id 2 is dropped and the following id
// 1 fills that place. An unreadable record uses up no place either. In the keyed cases id 5 comes
// twice: FirstKept ignores the second, while LastKept puts it where the first stood, so the order
// stays 5, 9 and only the name changes to "second".
INSTANTIATE_TEST_SUITE_P(
    Cases, CatalogueLoad,
    ::testing::Values(
        LoadCase{"InOrder",
                 R"({"stickers": [{"id": 0, "name": "a"}, {"id": 1, "name": "b"}]})",
                 std::nullopt,
                 {0, 1},
                 {"a", "b"},
                 {}},
        LoadCase{"OutOfOrderIsLeftOut",
                 R"({"stickers": [{"id": 0, "name": "a"}, {"id": 2, "name": "c"}, {"id": 1, "name": "b"}]})",
                 std::nullopt,
                 {0, 1},
                 {"a", "b"},
                 {"[StickerBook] sticker 2 is out of order", "left out"}},
        LoadCase{"ARepeatIsOutOfOrderToo",
                 R"({"stickers": [{"id": 0, "name": "a"}, {"id": 0, "name": "again"}]})",
                 std::nullopt,
                 {0},
                 {"a"},
                 {"sticker 0 is out of order"}},
        LoadCase{"AnUnreadableRecordIsLeftOut",
                 R"({"stickers": [{"id": 0, "name": "a"}, {"id": 1}, {"id": 1, "name": "b"}]})",
                 std::nullopt,
                 {0, 1},
                 {"a", "b"},
                 {"[StickerBook] unreadable sticker record", "name", "left out"}},
        LoadCase{
            "NoFile", std::nullopt, std::nullopt, {}, {}, {"[StickerBook] no stickers", "cannot be read"}},
        LoadCase{
            "NotJson", R"({"stickers": [{"id": 0,)", std::nullopt, {}, {}, {"[StickerBook] no stickers"}},
        LoadCase{"NoList", R"({"pages": []})", std::nullopt, {}, {}, {R"(holds no "stickers" list)"}},
        LoadCase{
            "AListThatIsNone", R"({"stickers": 3})", std::nullopt, {}, {}, {R"(holds no "stickers" list)"}},
        LoadCase{
            "KeyedInFileOrder",
            R"({"stickers": [{"id": 42, "name": "x"}, {"id": -3, "name": "y"}, {"id": 7, "name": "z"}]})",
            First,
            {42, -3, 7},
            {"x", "y", "z"},
            {}},
        LoadCase{
            "KeyedFirstKept",
            R"({"stickers": [{"id": 5, "name": "first"}, {"id": 9, "name": "n"}, {"id": 5, "name": "second"}]})",
            First,
            {5, 9},
            {"first", "n"},
            {"[StickerBook] sticker 5 appears again", "the first one is kept"}},
        LoadCase{
            "KeyedLastKeptInTheFirstPlace",
            R"({"stickers": [{"id": 5, "name": "first"}, {"id": 9, "name": "n"}, {"id": 5, "name": "second"}]})",
            Last,
            {5, 9},
            {"second", "n"},
            {"sticker 5 appears again", "the last one is kept"}}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return info.param.name; });

// A plain test that does not use the fixture class of the same name. The parameterised suite
// registers as "Cases/CatalogueLoad", so the two do not clash.
TEST(CatalogueLoad, AFileThatIsNotJsonIsLoggedWithTheReason) {
    TempDir dir;
    const std::filesystem::path file = dir / "stickers.json";
    std::ofstream(file) << R"({"stickers": [}")";
    engine::Log log;
    // The returned catalogue is dropped on purpose, as only the log matters here.
    Stickers::Positional(Source(file), log);
    EXPECT_TRUE(log.Contains(file.string() + " is not valid JSON: ")) << log.GetLines().front();
    // This wording comes from the JSON library's own exception, which shows that its reason is
    // passed on.
    EXPECT_TRUE(log.Contains("parse error")) << log.GetLines().front();
}

TEST(CatalogueLookup, AnUnknownIdFindsNothingAndNeverThrows) {
    TempDir dir;
    const std::filesystem::path file = dir / "stickers.json";
    std::ofstream(file) << R"({"stickers": [{"id": 0, "name": "a"}, {"id": 1, "name": "b"}]})";
    engine::Log log;
    const Stickers stickers = Stickers::Positional(Source(file), log);
    // Ids 0 and 1 exist, so -1 and 2 lie just outside on either side. The int limits would expose
    // a lookup that overflows or wraps when it turns the id into an index.
    for (const int unknown : {-1, 2, 999, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        EXPECT_EQ(stickers.Find(unknown), nullptr) << unknown;
        EXPECT_FALSE(stickers.Contains(unknown)) << unknown;
        EXPECT_EQ(stickers.FieldOf(unknown, &Sticker::Name), "") << unknown;
        EXPECT_EQ(stickers.FindOrFirst(unknown).Name, "a") << unknown;
    }
    EXPECT_EQ(stickers.FieldOf(1, &Sticker::Name), "b");
    EXPECT_EQ(stickers.FindOrFirst(1).Name, "b");

    // A missing file leaves no first record for FindOrFirst to fall back on.
    const Stickers none = Stickers::Positional(Source(dir / "absent.json"), log);
    EXPECT_TRUE(none.IsEmpty());
    EXPECT_EQ(none.FindOrFirst(0).Name, "") << "an empty record stands in";
}

TEST(CatalogueLookup, AKeyedCatalogueFindsByItsOwnIdField) {
    TempDir dir;
    const std::filesystem::path file = dir / "treats.json";
    std::ofstream(file) << R"({"treats": [{"id": 12, "name": "taco"}, {"id": 3, "name": "donut"}]})";
    engine::Log log;
    // The Treats type names &Treat::id as its key, because the default serves records whose field
    // is called Id.
    const Treats treats =
        Treats::Keyed({file, "treats", "Pantry", "treat"}, game::RepeatedId::FirstKept, log);
    ASSERT_EQ(treats.Size(), 2u);
    EXPECT_EQ(treats.FieldOf(3, &Treat::name), "donut");
    EXPECT_EQ(treats.Records().front().name, "taco") << "file order";
    // The taco sits at place 0 but has id 12, so finding nothing for 0 shows that places are not
    // taken for ids.
    EXPECT_EQ(treats.Find(0), nullptr);
}

// An empty "after" means that the key must still be missing once the check has run.
struct StoredIdCase {
    const char* name;
    std::optional<int> stored; // none: no key
    int fallback;
    std::optional<int> after;
    const char* logged; // nullptr: nothing
};

void PrintTo(const StoredIdCase& c, std::ostream* out) {
    *out << c.name;
}

class CatalogueStoredId : public ::testing::TestWithParam<StoredIdCase> {};

TEST_P(CatalogueStoredId, AnIdThatNamesNoRecordGoesBackToTheFallback) {
    const StoredIdCase& c = GetParam();
    TempDir dir;
    const std::filesystem::path file = dir / "stickers.json";
    std::ofstream(file) << R"({"stickers": [{"id": 0, "name": "a"}, {"id": 1, "name": "b"}]})";
    engine::Log log;
    const Stickers stickers = Stickers::Positional(Source(file), log);
    // The store writes to the same log, so the line counts below also require that opening it logs
    // nothing.
    const std::unique_ptr<engine::Store> store = engine::Store::Open({}, log);
    if (c.stored) {
        store->SetInt("ChosenSticker", *c.stored);
    }
    stickers.CheckStoredId(*store, "ChosenSticker", c.fallback, log);
    // Asks HasKey first, so that a missing key is told apart from a stored number.
    EXPECT_EQ(store->HasKey("ChosenSticker") ? std::optional<int>(store->GetInt("ChosenSticker"))
                                             : std::nullopt,
              c.after);
    if (c.logged == nullptr) {
        EXPECT_TRUE(log.GetLines().empty()) << log.GetLines().front();
    } else {
        ASSERT_EQ(log.GetLines().size(), 1u);
        EXPECT_EQ(log.GetLines().front(), c.logged);
    }
}

// Ids 0 and 1 are known. A stored 2 goes back to its fallback 1 with a single log line. In the
// last case the fallback 7 is no record either, so the stored 5 stays and nothing is logged.
INSTANTIATE_TEST_SUITE_P(
    Cases, CatalogueStoredId,
    ::testing::Values(
        StoredIdCase{"Known", 1, 0, 1, nullptr},
        StoredIdCase{"PastTheEnd", 2, 1, 1, "[StickerBook] ChosenSticker 2 is not a sticker: back to 1"},
        StoredIdCase{"Negative", -1, 0, 0, "[StickerBook] ChosenSticker -1 is not a sticker: back to 0"},
        StoredIdCase{"Largest", std::numeric_limits<int>::max(), 0, 0,
                     "[StickerBook] ChosenSticker 2147483647 is not a sticker: back to 0"},
        StoredIdCase{"NoKeyStaysAbsent", std::nullopt, 0, std::nullopt, nullptr},
        StoredIdCase{"AFallbackThatIsNoneChangesNothing", 5, 7, 5, nullptr}),
    [](const ::testing::TestParamInfo<StoredIdCase>& info) { return info.param.name; });

} // namespace
