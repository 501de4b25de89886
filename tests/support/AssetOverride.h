#pragma once

#include <filesystem>
#include <string>

#include "support/ScopedEnvironment.h"

namespace testing_support {

// A folder of data files that the game reads instead of the shipped ones of the same path, for
// the scope's length; files it does not hold still come from the build and the source tree.
class AssetOverride {
public:
    AssetOverride();
    ~AssetOverride();
    AssetOverride(const AssetOverride&) = delete;
    AssetOverride& operator=(const AssetOverride&) = delete;

    void Write(const std::filesystem::path& relative, const std::string& content) const;

private:
    std::filesystem::path _folder;
    ScopedEnvironment _variable;
};

} // namespace testing_support
