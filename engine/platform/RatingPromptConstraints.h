#pragma once

namespace engine {

// When the rating prompt may come: after more than `MinLaunches` starts and `MinHours` hours
// since it was last considered. A `MinLaunches` of -1 switches that prompt off.
struct RatingPromptConstraints {
    int MinHours = 0;
    int MinLaunches = 0;
};

} // namespace engine
