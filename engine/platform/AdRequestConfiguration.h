#pragma once

#include <string>
#include <vector>

namespace engine {

// How every advertisement request is made: the devices that get test advertisements, and whether
// the service may use the same app key across requests.
struct AdRequestConfiguration {
    std::vector<std::string> testDeviceIds;
    bool sameAppKeyEnabled = false;
};

} // namespace engine
