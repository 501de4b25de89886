/*
 * Turns the rating prompt's state into JSON text and back. Reading starts from a default state and
 * overwrites the members it finds, so text that lacks a member still loads, while a member of the
 * wrong type rejects the whole text.
 */
#include "game/Misc/ControllerStateInfo.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

template <class T> bool ReadMember(const nlohmann::json& object, const char* name, T& into) {
    if (!object.contains(name)) {
        return true; // a member not written yet keeps its fresh value
    }
    try {
        // A value that cannot convert, such as a string or null where a number is expected, throws
        // here and becomes a plain false.
        into = object.at(name).get<T>();
        return true;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

} // namespace

std::string ControllerStateInfo::ToJson() const {
    // A braced list whose elements are all pairs led by a string becomes a JSON object, not an
    // array. The names must match those in FromJson, or a member silently falls back to its
    // default.
    return nlohmann::json{{"m_versionLastRated", m_versionLastRated},
                          {"m_appLaunchCount", m_appLaunchCount},
                          {"m_promptLastShown", m_promptLastShown},
                          {"m_promptCount", m_promptCount},
                          {"m_isActive", m_isActive},
                          {"m_hasClickedNeverShow", m_hasClickedNeverShow}}
        .dump();
}

std::optional<ControllerStateInfo> ControllerStateInfo::FromJson(std::string_view text) {
    ControllerStateInfo state;
    if (text.empty()) {
        return state;
    }
    // With exceptions switched off, malformed text gives a discarded value, which the object check
    // below turns away along with arrays and bare numbers.
    const nlohmann::json object = nlohmann::json::parse(text, nullptr, false);
    if (!object.is_object()) {
        return std::nullopt;
    }
    const bool read = ReadMember(object, "m_versionLastRated", state.m_versionLastRated) &&
                      ReadMember(object, "m_appLaunchCount", state.m_appLaunchCount) &&
                      ReadMember(object, "m_promptLastShown", state.m_promptLastShown) &&
                      ReadMember(object, "m_promptCount", state.m_promptCount) &&
                      ReadMember(object, "m_isActive", state.m_isActive) &&
                      ReadMember(object, "m_hasClickedNeverShow", state.m_hasClickedNeverShow);
    if (!read) {
        return std::nullopt;
    }
    return state;
}

} // namespace game
