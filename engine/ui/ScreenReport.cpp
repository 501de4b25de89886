/*
 * Collects faults as finished lines of text, so that one report's list can be appended to
 * another's unchanged, and writes them to the log as errors on request.
 */
#include "engine/ui/ScreenReport.h"

#include "engine/log/Log.h"

namespace engine {

void ScreenReport::Add(const std::string& objectPath, const std::string& message) {
    _faults.push_back(_file + ": " + (objectPath.empty() ? "" : objectPath + ": ") + message);
}

void ScreenReport::AddWritten(const std::vector<std::string>& faults) {
    _faults.insert(_faults.end(), faults.begin(), faults.end());
}

void ScreenReport::WriteTo(Log& log) const {
    for (const std::string& fault : _faults) {
        log.Error("[screens] " + fault);
    }
}

} // namespace engine
