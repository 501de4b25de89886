/*
 * Sets and stops timers by running systemd's own command-line tools, so no timer state is kept
 * here. Whether that can work is decided once, at construction; when it cannot, `Start` returns
 * false and `StopAll` does nothing. The shared unit prefix ties the two together, since `StopAll`
 * finds the timers by it.
 */
#include "engine/platform/UserTimers.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "engine/log/Log.h"
#include "engine/platform/ChildProcess.h"

namespace engine {
namespace {

// The user manager listens on this socket while it runs.
bool UserManagerRuns() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || *runtime == '\0') {
        return false;
    }
    // A check that fails counts as no manager running.
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::path(runtime) / "systemd" / "private", ignored);
}

} // namespace

// Not checked again later: a user manager that comes up afterwards goes unnoticed by this object.
UserTimers::UserTimers(Log& log)
    : _log(log)
    , _available(UserManagerRuns() && ChildProcess::IsOnPath("systemd-run") &&
                 ChildProcess::IsOnPath("systemctl")) {}

std::string UserTimers::UnitName(const std::string& name) {
    std::string unit = UnitPrefix;
    for (const char c : name) {
        // `isalnum` is undefined for negative values, hence the cast. "tea time" gives
        // "pomble-reminder-tea_time"; names that differ only in replaced characters share a unit.
        unit += std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' ? c : '_';
    }
    return unit;
}

bool UserTimers::Start(const std::string& name, std::int64_t delaySeconds,
                       const std::vector<std::string>& command) {
    // These two cases return false without a log line; only a refusal by systemd-run is logged.
    if (!_available || delaySeconds <= 0) {
        return false;
    }
    // `--collect` unloads the unit even after a failure, which frees its name. The accuracy is set
    // because systemd may otherwise fire up to a minute late. The closing "--" keeps the command's
    // own dashes from being read as options.
    std::vector<std::string> arguments{"systemd-run",
                                       "--user",
                                       "--quiet",
                                       "--collect",
                                       "--unit=" + UnitName(name),
                                       "--on-active=" + std::to_string(delaySeconds) + "s",
                                       "--timer-property=AccuracySec=1s",
                                       "--"};
    arguments.insert(arguments.end(), command.begin(), command.end());
    std::string error;
    const int status = ChildProcess::Run(arguments, error);
    if (status != 0) {
        _log.Warn("[notifications] the user timer " + UnitName(name) + " was refused" +
                  (error.empty() ? " (status " + std::to_string(status) + ")" : ": " + error));
        return false;
    }
    return true;
}

void UserTimers::StopAll() {
    if (!_available) {
        return;
    }
    // Only the timer units match the pattern, so a command that has already started is not
    // stopped.
    std::string error;
    // systemctl matches the pattern itself; no shell sees it.
    ChildProcess::Run({"systemctl", "--user", "--quiet", "stop", std::string(UnitPrefix) + "*.timer"}, error);
    if (!error.empty()) {
        _log.Warn("[notifications] " + error);
    }
}

} // namespace engine
