#pragma once

#include <filesystem>
#include <string>

namespace engine {

class Picture;

// Writes pictures as image files.
class PictureFile {
public:
    // The picture as a PNG, the whole file or none. False, with `error` saying why, when it
    // cannot be written.
    static bool SavePng(const Picture& picture, const std::filesystem::path& file, std::string& error);
};

} // namespace engine
