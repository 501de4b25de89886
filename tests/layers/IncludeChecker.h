#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// Headers a layer must not see: whose they are, and how their include names begin.
struct ForbiddenHeaders {
    std::string owner;
    std::vector<std::string> prefixes;
};

// A top folder of the tree and the headers none of its files may include.
struct LayerRule {
    std::string folder;
    std::vector<ForbiddenHeaders> forbidden;
};

struct IncludeViolation {
    std::string file; // relative to the tree's root
    int line;
    std::string header; // as written, with its <> or ""
    std::string owner;
};

struct LayerReport {
    std::vector<std::string> filesRead; // relative to the tree's root, sorted
    std::vector<IncludeViolation> violations;
};

// Reads the include lines of every header and source file under a layer's folder. The libraries'
// headers sit in the system's include folder, so the compiler alone accepts them in any layer.
class IncludeChecker {
public:
    explicit IncludeChecker(const std::filesystem::path& root);

    LayerReport Check(const LayerRule& rule) const;

private:
    std::vector<std::filesystem::path> SourcesUnder(const std::string& folder) const;
    void CheckFile(const std::filesystem::path& file, const LayerRule& rule, LayerReport& report) const;
    std::string TreeName(const std::filesystem::path& file, const std::string& header, bool quoted) const;
    std::string Relative(const std::filesystem::path& file) const;

    std::filesystem::path _root;
};

} // namespace testing_support
