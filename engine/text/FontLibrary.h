#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/text/FontFace.h"

namespace engine {

// Fonts by family name, found with fontconfig and opened once per process. Latin texts use
// DejaVu Sans; a text with characters the chosen font lacks (Japanese, say) falls back to a CJK
// font, so a label never shows empty boxes.
class FontLibrary {
public:
    static constexpr const char* DefaultFamily = "DejaVu Sans";
    static constexpr const char* BoldFamily = "DejaVu Sans:bold";
    static constexpr const char* CjkFamily = "Noto Sans CJK JP";

    static FontLibrary& Shared();

    // The face for a fontconfig name ("DejaVu Sans", "DejaVu Sans:bold"); the default family
    // for an empty name; nothing when no font at all can be opened.
    FontFace* Find(std::string_view family);
    // The face that can draw the text: the family's own, or the CJK fallback.
    FontFace* ForText(std::string_view family, std::string_view text);

private:
    std::unique_ptr<FontFace> OpenMatch(std::string_view family) const;

    std::map<std::string, std::unique_ptr<FontFace>, std::less<>> _faces; // by family name
};

} // namespace engine
