/*
 * Compares recorded draw lists and checks which screen areas ChangedAreas says must be drawn
 * again. Scene records the same small set of shapes into a list; a test records it once, changes
 * one thing, records it into a second list and asks the later list for its difference from the
 * earlier one. Other tests build lists by hand to check the limit on the number of areas and the
 * bounds of commands that show nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"

namespace {

using engine::Color;
using engine::DrawList;
using engine::Rect;
using engine::Vertex;

// A quad of a picture (or flat, without one) over the rectangle.
void Quad(DrawList& list, const engine::Picture* picture, const Rect& at, Color color = Color::White()) {
    // v is 1 along the low y edge and 0 along the high one, so the picture's first rows land at
    // the larger y.
    const Vertex corners[] = {{at.Min(), color, {0, 1}},
                              {{at.x + at.width, at.y}, color, {1, 1}},
                              {at.Max(), color, {1, 0}},
                              {{at.x, at.y + at.height}, color, {0, 0}}};
    const int indices[] = {0, 1, 2, 0, 2, 3};
    list.AddTriangles(picture, corners, indices);
}

// The home's drawing in miniature: a camera's clear, a backdrop, a pet, a gauge, a label.
struct Scene {
    // The scene owns its pictures and hands the lists raw pointers, so the tests declare it before
    // the lists and it outlives them.
    std::unique_ptr<engine::Picture> backdrop = engine::Picture::Create(8, 8);
    std::unique_ptr<engine::Picture> pet = engine::Picture::Create(8, 8);
    std::unique_ptr<engine::Picture> label = engine::Picture::Create(8, 8);
    Rect petAt{400, 300, 200, 200};
    Rect gaugeAt{100, 1700, 200, 50};
    Color gaugeColor = Color::White();
    bool bubbleShown = false;
    std::optional<Rect> worldClip = Rect{0, 0, 1080, 1920};

    void Draw(DrawList& list) const {
        list.Clear();
        list.SetClip(worldClip);
        list.AddFill({0, 0, 1080, 1920}, Color::FromHex("#FFF6E5"));
        Quad(list, backdrop.get(), {0, 0, 1080, 1920});
        Quad(list, pet.get(), petAt);
        if (bubbleShown) {
            Quad(list, nullptr, {700, 900, 100, 100}, Color{1, 1, 1, 0.5f});
        }
        // The gauge and the label are recorded without the clip, so changing worldClip is no
        // change to them.
        list.SetClip(std::nullopt);
        Quad(list, nullptr, gaugeAt, gaugeColor);
        Quad(list, label.get(), {100, 1650, 100, 40});
    }
};

TEST(DrawList, OnlyWhatDrawsDifferentlyNeedsDrawingAgain) {
    struct Case {
        const char* what;
        std::function<void(Scene&)> change;
        std::vector<Rect> areas;
    };
    // A pet 200 wide going from x 400 to 700 leaves 400..600 and covers 700..900, which stay two
    // areas; going to 410 the spans overlap and become one, 400..610.
    const std::vector<Case> cases = {
        {"nothing", [](Scene&) {}, {}},
        {"the pet moved: where it was and where it is",
         [](Scene& s) { s.petAt.x += 300; },
         {{400, 300, 200, 200}, {700, 300, 200, 200}}},
        {"the pet moved a little: one area around both",
         [](Scene& s) { s.petAt.x += 10; },
         {{400, 300, 210, 200}}},
        {"a gauge changed colour", [](Scene& s) { s.gaugeColor = Color::Black(); }, {{100, 1700, 200, 50}}},
        {"a label's picture was drawn again",
         [](Scene& s) { s.label->MarkChanged(); },
         {{100, 1650, 100, 40}}},
        {"a bubble appeared between the others",
         [](Scene& s) { s.bubbleShown = true; },
         {{700, 900, 100, 100}}},
        {"the world's clip changed: everything under it",
         [](Scene& s) {
             s.worldClip = Rect{0, 0, 1080, 1000};
         },
         {{0, 0, 1080, 1920}}},
    };
    for (const Case& c : cases) {
        Scene scene;
        DrawList before;
        scene.Draw(before);
        c.change(scene);
        DrawList after;
        scene.Draw(after);
        std::vector<Rect> areas = after.ChangedAreas(before, 6);
        // The order of the areas is not checked: both sides are in order of x.
        std::sort(areas.begin(), areas.end(), [](const Rect& a, const Rect& b) { return a.x < b.x; });
        EXPECT_EQ(areas, c.areas) << c.what;
    }
}

TEST(DrawList, ABubbleGoingAwayMarksWhereItWas) {
    Scene scene;
    scene.bubbleShown = true;
    DrawList before;
    scene.Draw(before);
    scene.bubbleShown = false;
    DrawList after;
    scene.Draw(after);
    EXPECT_EQ(after.ChangedAreas(before, 6), (std::vector<Rect>{{700, 900, 100, 100}}));
}

TEST(DrawList, ManyChangesAreMergedIntoAFewAreas) {
    DrawList before;
    DrawList after;
    for (int i = 0; i < 10; ++i) {
        // Ten squares with gaps of 90 between them change colour, so a limit of 3 forces areas to
        // be joined across unchanged ground.
        Quad(before, nullptr, {static_cast<float>(i * 100), 0, 10, 10});
        Quad(after, nullptr, {static_cast<float>(i * 100), 0, 10, 10}, Color::Black());
    }
    const std::vector<Rect> areas = after.ChangedAreas(before, 3);
    EXPECT_EQ(areas.size(), 3u);
    for (int i = 0; i < 10; ++i) {
        const Rect changed{static_cast<float>(i * 100), 0, 10, 10};
        // A union that leaves the area as it was means the area already holds the whole changed
        // square.
        EXPECT_TRUE(std::any_of(areas.begin(), areas.end(),
                                [&](const Rect& area) { return area.Union(changed) == area; }))
            << "every change lies in an area: " << i;
    }
}

TEST(DrawList, WhatIsClippedAwayOrEmptyTouchesNothing) {
    DrawList list;
    list.SetClip(Rect{0, 0, 100, 100});
    Quad(list, nullptr, {500, 500, 10, 10});
    list.AddFill({200, 200, 10, 10}, Color::Black());
    list.SetClip(std::nullopt);
    Quad(list, nullptr, {10, 10, 0, 0});
    for (const DrawList::Command& command : list.GetCommands()) {
        EXPECT_FALSE(command.bounds.has_value());
    }
    // Against an empty list every command is new, so commands without bounds are what keeps the
    // result empty.
    DrawList empty;
    EXPECT_TRUE(list.ChangedAreas(empty, 6).empty());
}

} // namespace
