/*
 * Picks where a photo is saved and under what name, from the environment, the local time and what
 * is already on disk. The folder and the file path are separate steps: nothing here creates the
 * folder, so the caller does that before writing.
 */
#include "engine/platform/PhotoAlbum.h"

#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "engine/clock/DateTime.h"

namespace engine {

namespace {

// Unset, empty and relative values all count as missing, so `Folder` moves on to its next choice
// and never depends on the working directory.
std::optional<std::filesystem::path> AbsoluteFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    std::filesystem::path path(value);
    return path.is_absolute() ? std::optional(path) : std::nullopt;
}

} // namespace

std::optional<std::filesystem::path> PhotoAlbum::Folder() {
    if (const auto pictures = AbsoluteFromEnvironment("XDG_PICTURES_DIR")) {
        return *pictures / FolderName;
    }
    if (const auto home = AbsoluteFromEnvironment("HOME")) {
        return *home / "Pictures" / FolderName;
    }
    return std::nullopt;
}

std::string PhotoAlbum::FileName(const DateTime& local, int sameSecondCount) {
    char name[64];
    std::snprintf(name, sizeof name, "%s_%04d-%02d-%02d_%02d-%02d-%02d", FolderName, local.year, local.month,
                  local.day, local.hour, local.minute, local.second);
    std::string fileName = name;
    // The first photo of a second carries no number, so the suffixes start at "_2".
    if (sameSecondCount > 1) {
        fileName += "_" + std::to_string(sameSecondCount);
    }
    return fileName + ".jpg";
}

std::filesystem::path PhotoAlbum::NewPhotoPath(const std::filesystem::path& folder, const DateTime& local) {
    for (int count = 1;; ++count) {
        std::filesystem::path path = folder / FileName(local, count);
        // With an error code `exists` does not throw; a check that fails reads as absent and ends
        // the search.
        std::error_code error;
        if (!std::filesystem::exists(path, error)) {
            return path;
        }
    }
}

} // namespace engine
