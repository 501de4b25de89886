/*
 * Reads the server time out of the reply text without throwing: broken text gives no response at
 * all, while a missing or out-of-range time still gives one with 0.
 */
#include "game/Misc/InitResponse.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace game {

std::optional<InitResponse> InitResponse::FromJson(std::string_view text) {
    // The false switches exceptions off, so bad text comes back as a discarded value, which is not
    // an object.
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (!parsed.is_object()) {
        return std::nullopt;
    }
    InitResponse response;
    const auto found = parsed.find("server_ts");
    if (found != parsed.end() && found->is_number_integer()) {
        const auto value = found->get<std::int64_t>();
        if (value > 0 && value <= std::numeric_limits<int>::max()) {
            response.server_ts = static_cast<int>(value);
        }
    }
    return response;
}

} // namespace game
