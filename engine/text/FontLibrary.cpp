/*
 * Turns a family name into an open font face and picks a face able to draw a given text. ForText
 * asks Find for the family and then for the CJK one; Find answers from _faces or has OpenMatch
 * search with fontconfig. The map owns the faces, so callers get plain pointers they must not
 * delete.
 */
#include "engine/text/FontLibrary.h"

#include <fontconfig/fontconfig.h>

#include "engine/app/Application.h"

namespace engine {

FontLibrary& FontLibrary::Shared() {
    static FontLibrary library;
    return library;
}

std::unique_ptr<FontFace> FontLibrary::OpenMatch(std::string_view family) const {
    if (FcInit() == FcFalse) {
        return nullptr;
    }
    FcConfig* config = FcConfigGetCurrent();
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(std::string(family).c_str()));
    std::unique_ptr<FontFace> face;
    if (pattern != nullptr) {
        // Both substitutions must come before FcFontMatch, which expects a pattern with the
        // configured rules and defaults filled in.
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
            FcChar8* file = nullptr;
            int index = 0;
            // The file string belongs to match, so the face is opened before match is destroyed.
            if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
                FcPatternGetInteger(match, FC_INDEX, 0, &index);
                face = FontFace::Open(reinterpret_cast<const char*>(file), index);
            }
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
    }
    return face;
}

FontFace* FontLibrary::Find(std::string_view family) {
    if (family.empty()) {
        family = DefaultFamily;
    }
    if (const auto found = _faces.find(family); found != _faces.end()) {
        return found->second.get();
    }
    std::unique_ptr<FontFace> face = OpenMatch(family);
    if (!face && Application::HasCurrent()) {
        Application::Current().GetLog().Warn("[text] no font for " + std::string(family));
    }
    // Taken before the move empties face; the object itself stays at the same address.
    FontFace* result = face.get();
    _faces.emplace(std::string(family), std::move(face));
    // The comparison ends the recursion when the default family itself cannot be opened.
    if (result == nullptr && family != DefaultFamily) {
        return Find(DefaultFamily);
    }
    return result;
}

FontFace* FontLibrary::ForText(std::string_view family, std::string_view text) {
    FontFace* face = Find(family);
    if (face != nullptr && face->Covers(text)) {
        return face;
    }
    // The fallback keeps the asked weight, so a bold title stays bold in Japanese.
    const std::size_t style = family.find(':');
    // "DejaVu Sans:bold" gives the style ":bold" and so asks for "Noto Sans CJK JP:bold".
    FontFace* fallback = style != std::string_view::npos
                             ? Find(std::string(CjkFamily) + std::string(family.substr(style)))
                             : nullptr;
    if (fallback == nullptr || !fallback->Covers(text)) {
        fallback = Find(CjkFamily);
    }
    return fallback != nullptr ? fallback : face;
}

} // namespace engine
