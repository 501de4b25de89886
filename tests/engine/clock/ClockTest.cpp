/*
 * Checks the text form of dates, the step from local time to Unix seconds, and generated
 * identifiers. The clock tests set a ManualClock to chosen moments and the identifiers come from a
 * seeded generator, so no result depends on the machine's time or zone.
 */
#include <gtest/gtest.h>

#include "engine/clock/DateTime.h"
#include "engine/clock/ManualClock.h"
#include "engine/random/Random.h"

namespace {

TEST(DateTime, WritesAndReadsTheStoreText) {
    const engine::DateTime date{2024, 3, 7, 18, 5, 9};
    EXPECT_EQ(date.ToText(), "03/07/2024 18:05:09");
    EXPECT_EQ(engine::DateTime::Parse("03/07/2024 18:05:09"), date);
}

TEST(DateTime, RejectsTextThatIsNotADate) {
    // Parsing is strict about ranges, days in the month, leading zeros, separators and trailing
    // text. February 29 passes below because 2024 is a leap year.
    for (const char* text :
         {"", "garbage", "13/01/2024 00:00:00", "02/30/2024 10:00:00", "03/07/2024 24:00:00",
          "3/7/2024 18:05:09", "03/07/2024 18:05:09 extra", "03-07-2024 18:05:09"}) {
        EXPECT_FALSE(engine::DateTime::Parse(text).has_value()) << text;
    }
    EXPECT_TRUE(engine::DateTime::Parse("02/29/2024 10:00:00").has_value());
}

TEST(Clock, UnixSecondsComeFromLocalTimeConvertedToUtc) {
    // 2024-03-07 18:05:09 at UTC+02:00 is 16:05:09 UTC.
    const engine::ManualClock clock = engine::ManualClock::AtLocal({2024, 3, 7, 18, 5, 9}, 2 * 3600);
    EXPECT_EQ(clock.NowUnixSeconds(), 1709827509);
    EXPECT_EQ(clock.NowLocal(), (engine::DateTime{2024, 3, 7, 18, 5, 9}));
    // The day starts at local midnight, not UTC: 18:05:09 is 65109 s into it.
    EXPECT_EQ(clock.DayStartUnixSeconds(), 1709827509 - (18 * 3600 + 5 * 60 + 9));
}

TEST(Clock, DropsTheFractionOfASecond) {
    engine::ManualClock clock(1000.75, 0);
    EXPECT_EQ(clock.NowUnixSeconds(), 1000);
    // Rounding goes down, not towards zero, which would turn -0.5 into 0.
    clock.SetUnixSeconds(-0.5);
    EXPECT_EQ(clock.NowUnixSeconds(), -1);
}

TEST(Guid, IsLowercaseHexInFiveGroups) {
    engine::Random random(7);
    const std::string first = engine::NewGuidText(random);
    ASSERT_EQ(first.size(), 36u);
    for (std::size_t i = 0; i < first.size(); ++i) {
        // Dashes here leave groups of 8, 4, 4, 4 and 12 digits.
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            EXPECT_EQ(first[i], '-');
        } else {
            EXPECT_TRUE((first[i] >= '0' && first[i] <= '9') || (first[i] >= 'a' && first[i] <= 'f'))
                << first;
        }
    }
    EXPECT_NE(first, engine::NewGuidText(random));
}

} // namespace
