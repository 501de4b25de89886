#pragma once

#include <string>
#include <string_view>

namespace engine {

// What the device says about itself, in the forms an analytics service expects: texts of
// letters, digits, blanks, dots, dashes and underscores only.
struct DeviceInfo {
    std::string platform;     // "linux"
    std::string osVersion;    // the platform, a blank and up to three version numbers: "linux 6.1.0"
    std::string manufacturer; // the maker of the machine, or "unknown"
    std::string model;        // the machine's product name, or "unknown"

    static DeviceInfo OfThisMachine();

    // "linux 6.1.0" from a kernel release such as "6.1.0-18-amd64".
    static std::string OsVersionFromRelease(std::string_view platform, std::string_view release);
    // The text with every other character dropped, blanks trimmed, at most 64 characters;
    // "unknown" when nothing is left.
    static std::string CleanName(std::string_view text);
};

} // namespace engine
