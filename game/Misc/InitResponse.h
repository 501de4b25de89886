#pragma once

#include <optional>
#include <string_view>

namespace game {

// The analytics service's answer to the init request: its clock.
struct InitResponse {
    int server_ts = 0; // Unix seconds; 0 when the answer did not carry a usable time

    // Nothing when the text is not a JSON object.
    static std::optional<InitResponse> FromJson(std::string_view text);
};

} // namespace game
