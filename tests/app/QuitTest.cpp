#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/DriverRun.h"
#include "support/ScopedEnvironment.h"

namespace {

using testing_support::RunScript;
using testing_support::ScopedEnvironment;
using testing_support::TempDir;

// Quitting waits at most a second for the requests in flight, whatever the network does: here
// the analytics address is looked up by a resolver that hangs for a minute.
TEST(Quit, AHangingNameLookupDoesNotHoldTheExit) {
    TempDir dir;
    // A player who said yes to data collection, so that the start sends its init.
    ASSERT_EQ(
        RunScript(dir, "store set GDPR string true\n", "--set analytics_url=http://127.0.0.1:1").exitCode, 0);
    const ScopedEnvironment preload("LD_PRELOAD", POMBLE_HANGING_RESOLVER);
    // Under AddressSanitizer the preloaded library comes before the sanitizer's runtime.
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    const std::string sanitizerOptions =
        (sanitizer != nullptr ? std::string(sanitizer) + ":" : std::string()) + "verify_asan_link_order=0";
    const ScopedEnvironment linkOrder("ASAN_OPTIONS", sanitizerOptions.c_str());
    const ScopedEnvironment mark("HANGING_RESOLVER_MARK", (dir / "looked-up").c_str());
    const auto started = std::chrono::steady_clock::now();
    const testing_support::DriverRun run =
        RunScript(dir, "quit\n", "--set analytics_url=http://analytics.hang.invalid:9");
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;

    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(std::filesystem::exists(dir / "looked-up")) << "the analytics address was looked up";
    // About a second and a half; waiting for the lookup would take the whole minute.
    EXPECT_LT(took.count(), 20.0);
}

} // namespace
