/*
 * Makes a uniquely named folder on construction and deletes it on destruction; copying is disabled
 * because two owners would remove the same folder.
 */
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include <stdlib.h>

namespace testing_support {

// A fresh folder under the system's temporary directory, removed with everything in it.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pomble-test-XXXXXX").string();
        // The X's are replaced inside the string's own buffer, so the path is taken only
        // afterwards.
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary folder");
        }
        _path = pattern;
    }
    ~TempDir() {
        // A failed removal is ignored rather than thrown from the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

} // namespace testing_support
