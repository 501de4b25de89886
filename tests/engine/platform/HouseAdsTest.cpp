/*
 * Checks the format of ad unit ids against a table of good and bad examples.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/HouseAds.h"

namespace {

struct UnitCase {
    const char* id;
    bool valid;
};

class HouseAdUnit : public ::testing::TestWithParam<UnitCase> {};

// The text before "pub-" is optional, but "pub-" itself is not.
TEST_P(HouseAdUnit, IsAPublisherPrefixSixteenDigitsASlashAndTenDigits) {
    EXPECT_EQ(engine::HouseAds::IsValidAdUnitId(GetParam().id), GetParam().valid) << GetParam().id;
}

// Each bad id breaks one rule: 15 or 17 digits before the slash, 9 after it, no prefix, a capital
// letter in the prefix, a letter among the digits, or no text at all.
INSTANTIATE_TEST_SUITE_P(Ids, HouseAdUnit,
                         ::testing::Values(UnitCase{"house-pub-0000000000000001/0000000001", true},
                                           UnitCase{"pub-1234567890123456/1234567890", true},
                                           UnitCase{"house-pub-000000000000001/0000000001", false},
                                           UnitCase{"house-pub-0000000000000001/000000001", false},
                                           UnitCase{"house-pub-00000000000000012/0000000001", false},
                                           UnitCase{"0000000000000001/0000000001", false},
                                           UnitCase{"House-pub-0000000000000001/0000000001", false},
                                           UnitCase{"house-pub-000000000000000a/0000000001", false},
                                           UnitCase{"", false}));

} // namespace
