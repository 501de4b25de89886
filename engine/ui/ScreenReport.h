#pragma once

#include <string>
#include <vector>

namespace engine {

class Log;

// What is wrong with a screen file, each fault with the file and the object's path in it.
class ScreenReport {
public:
    explicit ScreenReport(std::string file)
        : _file(std::move(file)) {}

    const std::string& GetFile() const { return _file; }
    void Add(const std::string& objectPath, const std::string& message);
    // Faults already written out in full ("file: path: what").
    void AddWritten(const std::vector<std::string>& faults);
    const std::vector<std::string>& GetFaults() const { return _faults; }
    bool IsClean() const { return _faults.empty(); }
    // One "[screens] file: path: what" line a fault.
    void WriteTo(Log& log) const;

private:
    std::string _file;
    std::vector<std::string> _faults;
};

} // namespace engine
