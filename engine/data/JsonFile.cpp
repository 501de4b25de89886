/*
 * Reads a file into a JSON object and turns each failure on the way into one sentence that names
 * the file. The logging Read wraps the other one and passes its fault to Report.
 */
#include "engine/data/JsonFile.h"

#include <fstream>
#include <system_error>

#include "engine/log/Log.h"

namespace engine {
namespace {

// Why a file cannot be opened for reading; empty when it can.
std::string OpenFault(const std::filesystem::path& file) {
    // The error_code overload hands back a refused path as a message instead of throwing.
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (error) {
        return error == std::errc::no_such_file_or_directory ? "no such file" : error.message();
    }
    // Some platforms open a folder as a stream and fail only on reading, which would look like bad
    // JSON.
    if (std::filesystem::is_directory(status)) {
        return "a folder, not a file";
    }
    return {};
}

} // namespace

std::optional<nlohmann::json> JsonFile::Read(const std::filesystem::path& file, std::string& fault) {
    std::string openFault = OpenFault(file);
    std::ifstream in(file);
    // Catches what status does not show, such as a file without read permission.
    if (openFault.empty() && !in) {
        openFault = "not readable";
    }
    if (!openFault.empty()) {
        fault = file.string() + " cannot be read: " + openFault;
        return std::nullopt;
    }
    try {
        nlohmann::json document = nlohmann::json::parse(in);
        // Valid JSON with another root, such as an array, is refused too.
        if (document.is_object()) {
            return document;
        }
        fault = file.string() + " is not a JSON object but " + document.type_name();
    } catch (const nlohmann::json::exception& error) {
        fault = file.string() + " is not valid JSON: " + error.what();
    }
    return std::nullopt;
}

std::optional<nlohmann::json> JsonFile::Read(const std::filesystem::path& file, Log& log,
                                             std::string_view lead) {
    std::string fault;
    std::optional<nlohmann::json> document = Read(file, fault);
    if (!document) {
        Report(log, lead, fault);
    }
    return document;
}

void JsonFile::Report(Log& log, std::string_view lead, const std::string& fault) {
    // Looks for the fault without its lead, so a second reader with a different lead does not log
    // it again.
    if (!log.Contains(fault)) {
        log.Error(std::string(lead) + fault);
    }
}

} // namespace engine
