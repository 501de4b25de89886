#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

struct DateTime;

// Where the player keeps pictures: the game's album folder in the user's pictures folder. The
// path comes from the environment and a file name of our own only.
class PhotoAlbum {
public:
    static constexpr const char* FolderName = "Pomble";

    // $XDG_PICTURES_DIR (when it is an absolute path), else $HOME/Pictures, with the game's
    // folder in it; nothing when neither is set.
    static std::optional<std::filesystem::path> Folder();
    // The photo's name from the local date and time, "Pomble_2026-12-24_13-05-09.jpg"; a number
    // follows for a later photo of the same second ("..._2.jpg").
    static std::string FileName(const DateTime& local, int sameSecondCount = 1);
    // A file in `folder` for a new photo taken at `local`, never one that exists.
    static std::filesystem::path NewPhotoPath(const std::filesystem::path& folder, const DateTime& local);
};

} // namespace engine
