/*
 * Reads the C++ files under one folder line by line and reports each include whose name begins
 * with a forbidden prefix. Check gathers the files, CheckFile parses each line, TreeName turns the
 * written header into a name relative to the root, and OwnerOf compares that name with the rule's
 * prefixes. The checker keeps only the root between calls, and findings go into the report that
 * Check passes along. Lines are judged as plain text with no preprocessing, so an include in an
 * inactive #if block counts too.
 */
#include "layers/IncludeChecker.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>
#include <string_view>

namespace testing_support {

namespace {

struct IncludeDirective {
    std::string header;
    bool quoted;
};

// Takes the word and the blanks around it off the front; false when the line goes on otherwise.
bool ConsumeWord(std::string_view& rest, std::string_view word) {
    // On a line with nothing but blanks find_first_not_of gives npos; the min turns that into the
    // whole length, so the view just becomes empty.
    rest.remove_prefix(std::min(rest.find_first_not_of(" \t"), rest.size()));
    if (!rest.starts_with(word)) {
        return false;
    }
    rest.remove_prefix(word.size());
    rest.remove_prefix(std::min(rest.find_first_not_of(" \t"), rest.size()));
    return true;
}

// Blanks may stand before and after the "#" and after "include", as the preprocessor allows. An
// include of a macro, or one with no closing mark, gives nullopt.
std::optional<IncludeDirective> ParseInclude(std::string_view line) {
    if (!ConsumeWord(line, "#") || !ConsumeWord(line, "include") || line.empty() ||
        (line.front() != '<' && line.front() != '"')) {
        return std::nullopt;
    }
    const bool quoted = line.front() == '"';
    // The search starts at 1 to pass the opening mark, which for quotes equals the closing one. In
    // <SDL.h> the end is 6, so substr(1, 5) gives SDL.h.
    const std::size_t end = line.find(quoted ? '"' : '>', 1);
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    return IncludeDirective{std::string(line.substr(1, end - 1)), quoted};
}

bool IsSourceFile(const std::filesystem::path& path) {
    static const std::array<std::string, 3> extensions = {".h", ".hpp", ".cpp"};
    return std::ranges::find(extensions, path.extension().string()) != extensions.end();
}

// The first matching prefix wins. The pointer goes into the rule, so it is good only while the
// rule lives.
const ForbiddenHeaders* OwnerOf(const std::string& header, const LayerRule& rule) {
    for (const ForbiddenHeaders& forbidden : rule.forbidden) {
        for (const std::string& prefix : forbidden.prefixes) {
            if (header.starts_with(prefix)) {
                return &forbidden;
            }
        }
    }
    return nullptr;
}

std::string Written(const IncludeDirective& directive) {
    return directive.quoted ? "\"" + directive.header + "\"" : "<" + directive.header + ">";
}

} // namespace

IncludeChecker::IncludeChecker(const std::filesystem::path& root)
    : _root(std::filesystem::weakly_canonical(root)) {}

LayerReport IncludeChecker::Check(const LayerRule& rule) const {
    LayerReport report;
    for (const std::filesystem::path& file : SourcesUnder(rule.folder)) {
        report.filesRead.push_back(Relative(file));
        CheckFile(file, rule, report);
    }
    return report;
}

std::vector<std::filesystem::path> IncludeChecker::SourcesUnder(const std::string& folder) const {
    std::vector<std::filesystem::path> sources;
    const std::filesystem::path top = _root / folder;
    // A missing folder gives an empty list instead of an exception, so a caller must look at
    // filesRead to tell it from a folder with no violations.
    if (!std::filesystem::is_directory(top)) {
        return sources;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(top)) {
        if (entry.is_regular_file() && IsSourceFile(entry.path())) {
            sources.push_back(entry.path());
        }
    }
    // Directory iteration has no set order; sorting makes reports repeatable.
    std::ranges::sort(sources);
    return sources;
}

void IncludeChecker::CheckFile(const std::filesystem::path& file, const LayerRule& rule,
                               LayerReport& report) const {
    std::ifstream input(file);
    int lineNumber = 0;
    for (std::string line; std::getline(input, line);) {
        ++lineNumber;
        const std::optional<IncludeDirective> directive = ParseInclude(line);
        if (!directive) {
            continue;
        }
        const std::string name = TreeName(file, directive->header, directive->quoted);
        if (const ForbiddenHeaders* owner = OwnerOf(name, rule)) {
            report.violations.push_back({Relative(file), lineNumber, Written(*directive), owner->owner});
        }
    }
}

// A quoted include is looked for beside the including file first, so "../../game/X.h" from
// engine/ is the game's header; any other name is matched as written.
std::string IncludeChecker::TreeName(const std::filesystem::path& file, const std::string& header,
                                     bool quoted) const {
    const std::filesystem::path beside = (file.parent_path() / header).lexically_normal();
    if (quoted && std::filesystem::is_regular_file(beside)) {
        const std::string relative = Relative(beside);
        // A leading ".." means the file lies outside the root, where no layer name applies, so the
        // name as written is used.
        if (!relative.starts_with("..")) {
            return relative;
        }
    }
    return std::filesystem::path(header).lexically_normal().generic_string();
}

// Works on the path text alone, without touching the disk, so the file must be spelled from the
// same root.
std::string IncludeChecker::Relative(const std::filesystem::path& file) const {
    return file.lexically_relative(_root).generic_string();
}

} // namespace testing_support
