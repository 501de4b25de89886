#pragma once

#include <string>
#include <vector>

#include "engine/audio/NullAudioBackend.h"
#include "support/GameHarness.h"

namespace testing_support {

// A game whose tutorial is done and whose calendar day is claimed, opened in the home and settled
// there.
class HomeHarness : public GameHarness {
public:
    explicit HomeHarness(std::vector<std::string> storeSetup = {}, Options options = {});

    // The clips started since the last call whose path holds `fragment`.
    std::vector<std::string> TakeStarted(const std::string& fragment);
    std::string Screen() { return Command("screen"); }
};

} // namespace testing_support
