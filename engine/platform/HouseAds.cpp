/*
 * Answers requests for rewarded ads from local content. Load checks in turn that Initialize has
 * run, that the id has the right form and that the screen file exists, then hands over a new
 * HouseAd, or null with the reason. Both listeners are called before Initialize or Load returns,
 * so callers must be ready for the answer during the call.
 */
#include "engine/platform/HouseAds.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/platform/HouseAd.h"

namespace engine {
namespace {

constexpr std::size_t PublisherDigits = 16;
constexpr std::size_t UnitDigits = 10;

// True for an empty text, so the length has to be checked separately.
bool AllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// Lowercase words joined and ended by dashes: "house-pub-".
bool IsPublisherPrefix(std::string_view prefix) {
    // The size and the two dash tests together demand a letter in front: "a-" is the shortest
    // prefix that passes.
    return prefix.size() > 1 && prefix.front() != '-' && prefix.back() == '-' &&
           std::all_of(prefix.begin(), prefix.end(),
                       [](unsigned char c) { return std::islower(c) != 0 || c == '-'; });
}

} // namespace

void HouseAds::SetRequestConfiguration(const AdRequestConfiguration& configuration) {
    _app.GetLog().Write("[HouseAds] test devices: " + std::to_string(configuration.testDeviceIds.size()) +
                        ", same app key: " + (configuration.sameAppKeyEnabled ? "on" : "off"));
}

void HouseAds::Initialize(InitializationListener onInitialized) {
    _initialized = true;
    if (onInitialized) {
        onInitialized();
    }
}

// onLoaded is called on every path without a test, so it must hold a function, whereas Initialize
// accepts an empty listener.
void HouseAds::Load(const std::string& adUnitId, LoadListener onLoaded) {
    if (!_initialized) {
        onLoaded(nullptr, "the service is not initialised");
    } else if (!IsValidAdUnitId(adUnitId)) {
        onLoaded(nullptr, "no such ad unit: " + adUnitId);
    } else if (!std::filesystem::exists(
                   Application::AssetPath(std::filesystem::path("screens") / HouseAd::ScreenFile))) {
        onLoaded(nullptr, std::string("no house ad content: ") + HouseAd::ScreenFile + " is missing");
    } else {
        onLoaded(std::make_unique<HouseAd>(_app, adUnitId), "");
    }
}

bool HouseAds::IsValidAdUnitId(std::string_view adUnitId) {
    const std::size_t slash = adUnitId.find('/');
    // A slash before index 16 leaves too few characters for the number, and the subtraction below
    // would wrap around.
    if (slash == std::string_view::npos || slash < PublisherDigits) {
        return false;
    }
    // For "house-pub-", 16 digits, a slash and 10 digits, the slash is at 26 and the prefix is the
    // first 10 characters. A second slash would fall into the unit and fail its digit test.
    const std::string_view publisher = adUnitId.substr(0, slash);
    const std::string_view unit = adUnitId.substr(slash + 1);
    const std::string_view prefix = publisher.substr(0, publisher.size() - PublisherDigits);
    const std::string_view number = publisher.substr(publisher.size() - PublisherDigits);
    return IsPublisherPrefix(prefix) && AllDigits(number) && unit.size() == UnitDigits && AllDigits(unit);
}

} // namespace engine
