#pragma once

#include <filesystem>
#include <span>
#include <string>

namespace engine {

// Writes a file whole or not at all. The bytes go to a new file beside it, which takes its place
// only once every byte is written and synced, so a failure (a full disk, a file-size limit)
// leaves the earlier file, or none, and never a partial one. A target that is not a plain file
// (a device, a pipe) is written where it is.
class WholeFile {
public:
    // False, with `error` saying what failed, when a byte could not be written.
    static bool Write(const std::filesystem::path& file, std::span<const unsigned char> bytes,
                      std::string& error);
};

} // namespace engine
