#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Log;

// One-shot timers of the user's service manager: a program run some seconds from now, also after
// the game has quit. Each timer is a transient unit named after the game, so all of them can be
// stopped at once.
class UserTimers {
public:
    static constexpr const char* UnitPrefix = "pomble-reminder-";

    explicit UserTimers(Log& log);

    // A user service manager runs and can start transient timers.
    bool IsAvailable() const { return _available; }
    // Runs `command` (an argument vector) `delaySeconds` from now; false, logged, when refused.
    bool Start(const std::string& name, std::int64_t delaySeconds, const std::vector<std::string>& command);
    void StopAll();
    // The unit name for a timer name: letters, digits and '-' kept, anything else '_'.
    static std::string UnitName(const std::string& name);

private:
    Log& _log;
    bool _available = false;
};

} // namespace engine
