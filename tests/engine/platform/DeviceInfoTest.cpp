/*
 * Checks how the description of the device is cut down to short plain texts, first with fixed
 * inputs and then with what the running machine reports.
 */
#include <gtest/gtest.h>

#include "engine/platform/DeviceInfo.h"

namespace {

// Reading stops at the first thing that is not a number: "6." loses its dangling dot, and a
// release without leading digits counts as 0.
TEST(DeviceInfo, ReadsUpToThreeVersionNumbersFromAKernelRelease) {
    const std::pair<const char*, const char*> cases[] = {
        {"6.1.0-18-amd64", "linux 6.1.0"},
        {"6.18.44-fc-v5701", "linux 6.18.44"},
        {"5.15.0.1-generic", "linux 5.15.0"},
        {"6.8", "linux 6.8"},
        {"6.", "linux 6"},
        {"", "linux 0"},
        {"weird", "linux 0"},
    };
    for (const auto& [release, expected] : cases) {
        EXPECT_EQ(engine::DeviceInfo::OsVersionFromRelease("linux", release), expected) << release;
    }
}

// A tab is dropped rather than turned into a space, runs of spaces shrink to one, and a name with
// nothing left becomes "unknown".
TEST(DeviceInfo, KeepsNamesSafeToPlaceInsideAQuotedText) {
    const std::pair<std::string, std::string> cases[] = {
        {"LENOVO", "LENOVO"},
        {"  Dell Inc.  ", "Dell Inc."},
        {"Evil\"}, \"x\":\"1\\", "Evil x1"},
        {"To Be  Filled\tBy O.E.M.", "To Be FilledBy O.E.M."},
        {"", "unknown"},
        {"\"\"", "unknown"},
        {std::string(80, 'a'), std::string(64, 'a')},
    };
    for (const auto& [raw, expected] : cases) {
        EXPECT_EQ(engine::DeviceInfo::CleanName(raw), expected) << raw;
    }
}

TEST(DeviceInfo, ThisMachineIsALinuxDesktop) {
    const engine::DeviceInfo info = engine::DeviceInfo::OfThisMachine();
    EXPECT_EQ(info.platform, "linux");
    EXPECT_TRUE(info.osVersion.starts_with("linux ")) << info.osVersion;
    // Cleaning a clean name changes nothing, so equality shows that the name was cleaned already.
    EXPECT_EQ(engine::DeviceInfo::CleanName(info.manufacturer), info.manufacturer);
    EXPECT_EQ(engine::DeviceInfo::CleanName(info.model), info.model);
}

} // namespace
