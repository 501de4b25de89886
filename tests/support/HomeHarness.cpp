#include "support/HomeHarness.h"

#include "engine/audio/AudioSystem.h"

namespace testing_support {

// A player past the first run, who answered its questions. `storeSetup` holds driver lines
// ("store set SleepMeter int 10") applied before the restart.
HomeHarness::HomeHarness(std::vector<std::string> storeSetup, Options options)
    : GameHarness(std::move(options)) {
    Command("store set TutorialCompleted string true");
    Command("store set GDPR string true");
    // Today's calendar day already claimed, so that no reward popup covers the home.
    Command("store set dailyRewardStreak string 1xxxxxx");
    for (const std::string& line : storeSetup) {
        Command(line);
    }
    Restart(0);
    Wait(3);
}

std::vector<std::string> HomeHarness::TakeStarted(const std::string& fragment) {
    auto& backend = dynamic_cast<engine::NullAudioBackend&>(App().GetAudio().GetBackend());
    std::vector<std::string> found;
    for (const engine::NullAudioBackend::Started& started : backend.GetStarted()) {
        if (started.clip.find(fragment) != std::string::npos) {
            found.push_back(started.clip);
        }
    }
    backend.ClearStarted();
    return found;
}

} // namespace testing_support
