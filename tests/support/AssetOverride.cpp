/*
 * Makes a temporary folder, points POMBLE_ASSET_DIR at it for the object's lifetime, and deletes
 * it at the end.
 */
#include "support/AssetOverride.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace testing_support {
namespace {

std::filesystem::path MakeFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pomble-assets-XXXXXX").string();
    // mkdtemp replaces the X's in place, so afterwards the string holds the real folder's name.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    return pattern;
}

} // namespace

AssetOverride::AssetOverride()
    : _folder(MakeFolder())
    , _variable("POMBLE_ASSET_DIR", _folder.c_str()) {}

AssetOverride::~AssetOverride() {
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

void AssetOverride::Write(const std::filesystem::path& relative, const std::string& content) const {
    const std::filesystem::path file = _folder / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << content;
}

} // namespace testing_support
