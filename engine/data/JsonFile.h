#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Log;

// The one way a data file is read: a JSON object from a file. Whatever keeps the file from being
// one (missing, unreadable, a name the system refuses, not JSON, not an object) is one fault
// that names the file and what is wrong; what the object holds is for its reader to check.
class JsonFile {
public:
    // The object, or nothing with `fault` saying why.
    static std::optional<nlohmann::json> Read(const std::filesystem::path& file, std::string& fault);
    // The object, or nothing with the fault written as one line: `lead` (who goes without what,
    // "[UISoundsPlayer] no sounds: ") then the fault. A file read by several is named once a run.
    static std::optional<nlohmann::json> Read(const std::filesystem::path& file, Log& log,
                                              std::string_view lead);
    // A fault in what the object holds, said the same way and as rarely: `lead` then `fault`.
    static void Report(Log& log, std::string_view lead, const std::string& fault);
};

} // namespace engine
