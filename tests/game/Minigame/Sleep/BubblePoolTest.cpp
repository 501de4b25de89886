/*
 * Drives the bubble pool with counting callbacks, so that each test can compare what the pool
 * returns with how often it created, handed out, took back or dropped a bubble. The test's own
 * record owns the bubbles, not the pool, so a pointer stays good even after the pool has dropped
 * it.
 */
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "game/Minigame/Sleep/Bubble.h"
#include "game/Minigame/Sleep/BubblePool.h"

namespace {

using game::Bubble;
using game::BubblePool;

// The pool only hands bubbles around; these never join a scene.
struct Counts {
    std::vector<std::unique_ptr<Bubble>> made;
    int got = 0;
    int released = 0;
    int destroyed = 0;
};

BubblePool MakePool(Counts& counts, int maxSize) {
    // The callbacks hold the counts by reference, so the counts must outlive the pool. The tests
    // declare them first, and locals are destroyed in reverse order.
    BubblePool::Actions actions;
    actions.create = [&counts] { return counts.made.emplace_back(std::make_unique<Bubble>()).get(); };
    actions.onGet = [&counts](Bubble&) { ++counts.got; };
    actions.onRelease = [&counts](Bubble&) { ++counts.released; };
    actions.onDestroy = [&counts](Bubble&) { ++counts.destroyed; };
    return BubblePool(std::move(actions), 2, maxSize);
}

TEST(BubblePoolTest, ReusesKeptBubblesAndDropsThoseBeyondItsSize) {
    Counts counts;
    BubblePool pool = MakePool(counts, 2);
    Bubble* first = pool.Get();
    Bubble* second = pool.Get();
    Bubble* third = pool.Get();
    EXPECT_EQ(counts.made.size(), 3u);
    EXPECT_EQ(pool.CountAll(), 3);
    pool.Release(*first);
    pool.Release(*second);
    pool.Release(*third); // the pool keeps two
    EXPECT_EQ(counts.destroyed, 1);
    EXPECT_EQ(pool.CountInactive(), 2);
    EXPECT_EQ(pool.CountAll(), 2);
    // The bubble released last comes back first. Neither call creates one, so three stay made
    // while got reaches 3 + 2 = 5.
    EXPECT_EQ(pool.Get(), second);
    EXPECT_EQ(pool.Get(), first);
    EXPECT_EQ(counts.made.size(), 3u);
    EXPECT_EQ(counts.got, 5);
}

TEST(BubblePoolTest, ABubbleReleasedTwiceIsKeptOnce) {
    Counts counts;
    BubblePool pool = MakePool(counts, 5);
    Bubble* bubble = pool.Get();
    pool.Release(*bubble);
    // The second release is ignored and its callback does not run; kept twice, the bubble could be
    // handed to two users at once.
    pool.Release(*bubble);
    EXPECT_EQ(pool.CountInactive(), 1);
    EXPECT_EQ(counts.released, 1);
    EXPECT_EQ(pool.Get(), bubble);
    EXPECT_NE(pool.Get(), bubble);
    EXPECT_EQ(counts.made.size(), 2u);
}

TEST(BubblePoolTest, ANoBubbleFactoryGivesNothing) {
    BubblePool::Actions actions;
    actions.create = [] { return static_cast<Bubble*>(nullptr); };
    BubblePool pool(std::move(actions), 1, 1);
    EXPECT_EQ(pool.Get(), nullptr);
    EXPECT_EQ(pool.CountAll(), 0);
}

} // namespace
