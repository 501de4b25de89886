/*
 * Builds a description of the machine from the kernel's uname release and two DMI files under
 * /sys, then forces each text into a small set of characters. OfThisMachine gathers the raw texts;
 * OsVersionFromRelease and CleanName depend on their arguments alone. A source that cannot be read
 * arrives as an empty text and ends as "0" or "unknown" instead of an error.
 */
#include "engine/platform/DeviceInfo.h"

#include <cctype>
#include <fstream>
#include <sys/utsname.h>

namespace engine {
namespace {

constexpr std::size_t MaxNameLength = 64;

// getline on a stream that failed to open leaves the string empty, so a missing file needs no
// branch of its own.
std::string ReadFirstLine(const char* path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line;
}

bool IsNameCharacter(char c) {
    // Without the cast, a negative char, such as a byte of UTF-8, would be undefined behaviour in
    // isalnum.
    return std::isalnum(static_cast<unsigned char>(c)) || c == ' ' || c == '.' || c == '-' || c == '_';
}

} // namespace

DeviceInfo DeviceInfo::OfThisMachine() {
    utsname system{};
    const std::string release = uname(&system) == 0 ? system.release : "";
    DeviceInfo info;
    info.platform = "linux";
    info.osVersion = OsVersionFromRelease(info.platform, release);
    info.manufacturer = CleanName(ReadFirstLine("/sys/class/dmi/id/sys_vendor"));
    info.model = CleanName(ReadFirstLine("/sys/class/dmi/id/product_name"));
    return info;
}

std::string DeviceInfo::OsVersionFromRelease(std::string_view platform, std::string_view release) {
    std::string version;
    int numbers = 0;
    std::size_t at = 0;
    while (numbers < 3 && at < release.size() && std::isdigit(static_cast<unsigned char>(release[at]))) {
        if (numbers > 0) {
            version += '.';
        }
        const std::size_t start = at;
        // A sixth digit is not a dot and so ends the version: "123456.7" gives "12345".
        while (at < release.size() && std::isdigit(static_cast<unsigned char>(release[at])) &&
               at - start < 5) {
            version += release[at++];
        }
        ++numbers;
        // A dot is stepped over only when something follows it, and written only before the next
        // number, so "6." gives "6" and "6.1-rc3" gives "6.1".
        if (at + 1 < release.size() && release[at] == '.') {
            ++at;
        } else {
            break;
        }
    }
    return std::string(platform) + " " + (version.empty() ? "0" : version);
}

std::string DeviceInfo::CleanName(std::string_view text) {
    std::string name;
    for (const char c : text) {
        // A blank is kept only after a non-blank, so "Acme,  Inc." becomes "Acme Inc.".
        if (IsNameCharacter(c) && !(c == ' ' && (name.empty() || name.back() == ' '))) {
            name += c;
        }
    }
    while (!name.empty() && name.back() == ' ') {
        name.pop_back();
    }
    // The cut can fall right after a blank, hence the second trim.
    if (name.size() > MaxNameLength) {
        name.resize(MaxNameLength);
        while (!name.empty() && name.back() == ' ') {
            name.pop_back();
        }
    }
    return name.empty() ? "unknown" : name;
}

} // namespace engine
