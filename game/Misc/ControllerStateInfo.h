#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// What the rating prompt remembers between starts, kept in the store as one JSON object.
struct ControllerStateInfo {
    std::string m_versionLastRated;
    int m_appLaunchCount = 0;
    std::string m_promptLastShown; // UTC, in the store's date text; empty: never considered
    int m_promptCount = 0;
    bool m_isActive = true;
    bool m_hasClickedNeverShow = false;

    std::string ToJson() const;
    // Nothing when the text is not such an object; an empty text is a fresh state.
    static std::optional<ControllerStateInfo> FromJson(std::string_view text);
};

} // namespace game
