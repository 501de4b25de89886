/*
 * Checks how a name or a partial path is resolved to an object in a small UI tree with repeated
 * names. The fixture builds the tree once for each test, and Describe turns a match into text, so
 * that a found path, an error and no match can be compared in one table. FindActive is tested
 * first, then FindActiveFirst, which turns to hidden objects when no active one fits.
 */
#include <gtest/gtest.h>

#include "app/ObjectFinder.h"
#include "engine/ui/UiTestScene.h"

namespace {

using testing_support::UiTestScene;

// Home/Panel/Row/closeButton, Home/Panel/label, Shop/Panel/closeButton, Shop/label (hidden),
// Hidden/Panel/label (hidden with its parent), Row.
class ObjectFinderTest : public testing::Test {
protected:
    // Names repeat on purpose, so that short paths become ambiguous. The two hidden labels differ:
    // the one under Shop is switched off itself, the one under Hidden only through its ancestor.
    ObjectFinderTest() {
        engine::GameObject& home = Add("Home");
        engine::GameObject& homePanel = Add("Panel", &home);
        Add("closeButton", &Add("Row", &homePanel));
        Add("label", &homePanel);
        engine::GameObject& shop = Add("Shop");
        Add("closeButton", &Add("Panel", &shop));
        Add("label", &shop).SetActive(false);
        engine::GameObject& hidden = Add("Hidden");
        Add("label", &Add("Panel", &hidden));
        hidden.SetActive(false);
        Add("Row");
    }

    // Without a parent the object becomes a root. The returned reference can serve as the parent
    // of a nested call, as in the constructor.
    engine::GameObject& Add(const std::string& name, engine::GameObject* parent = nullptr) {
        return ui.Scenes().CreateObject(name, parent != nullptr ? &parent->GetTransform() : nullptr);
    }

    // The found object's path, or the error.
    std::string Describe(const app::ObjectFinder::Match& match) const {
        // The error is looked at first, so an ambiguous name is not reported as "none".
        if (!match.error.empty()) {
            return "error: " + match.error;
        }
        return match.object != nullptr ? app::ObjectFinder::PathOf(*match.object) : "none";
    }

    // Must stay above finder, which is built from its scenes; members are initialised in the order
    // of their declaration.
    UiTestScene ui;
    app::ObjectFinder finder{ui.Scenes()};
};

// The last name in a path must be the object's own, and the names before it must be ancestors in
// the same order, with gaps allowed. Home/label finds Home/Panel/label by skipping Panel, while
// Row/Home/closeButton fails because Row lies below Home. Several matches are an error unless the
// text is one object's whole path.
TEST_F(ObjectFinderTest, ANameOrAPathOfAncestorsNamesOneActiveObject) {
    struct Case {
        const char* name;
        const char* found;
    };
    const Case cases[] = {
        {"Panel/Row", "Home/Panel/Row"},
        {"Row", "Row"}, // a whole path names its object though others match it too
        {"Home/Panel/Row", "Home/Panel/Row"},
        {"Home/label", "Home/Panel/label"},             // a grandparent will do
        {"Shop/closeButton", "Shop/Panel/closeButton"}, // so will a direct parent
        {"Home/Panel/Row/closeButton", "Home/Panel/Row/closeButton"},
        {"Home/Row/closeButton", "Home/Panel/Row/closeButton"}, // ancestors may be skipped
        {"Row/Home/closeButton", "none"},                       // but not reordered
        {"Shop/Row/closeButton", "none"},
        {"Home/Shop", "none"},
        {"Nobody", "none"},
        {"Shop/label", "none"}, // hidden
        {"closeButton", "error: closeButton matches 2 objects: Home/Panel/Row/closeButton, "
                        "Shop/Panel/closeButton"},
        {"Panel/closeButton", "error: Panel/closeButton matches 2 objects: Home/Panel/Row/closeButton, "
                              "Shop/Panel/closeButton"},
        {"Home//label", "error: the path Home//label has an empty name in it"},
        {"/label", "error: the path /label has an empty name in it"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Describe(finder.FindActive(c.name)), c.found) << c.name;
    }
}

// Active matches settle the result before hidden ones count: Panel is ambiguous between the two
// active panels, and Hidden/Panel is not even listed.
TEST_F(ObjectFinderTest, HiddenObjectsAreTakenOnlyWhenNoActiveOneMatches) {
    struct Case {
        const char* name;
        const char* found;
    };
    const Case cases[] = {
        {"label", "Home/Panel/label"}, // the active one, though hidden ones match too
        {"Shop/label", "Shop/label"},
        {"Hidden/Panel/label", "Hidden/Panel/label"},
        {"Panel", "error: Panel matches 2 objects: Home/Panel, Shop/Panel"},
        {"Panel/label", "Home/Panel/label"},
        {"Shop/Panel/label", "none"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Describe(finder.FindActiveFirst(c.name)), c.found) << c.name;
    }
    // With Home off, no active label under a Panel is left, so both hidden ones compete and the
    // name becomes ambiguous.
    ui.Scenes().FindByName("Home")->SetActive(false);
    EXPECT_EQ(Describe(finder.FindActiveFirst("Panel/label")),
              "error: Panel/label matches 2 objects: Hidden/Panel/label, Home/Panel/label");
}

} // namespace
