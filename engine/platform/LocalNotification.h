#pragma once

#include <cstdint>
#include <string>

namespace engine {

// One reminder: shown once, `delaySeconds` after it was scheduled.
struct LocalNotification {
    std::string identifier;
    std::string title;
    std::string body;
    std::int64_t delaySeconds = 0;
};

} // namespace engine
