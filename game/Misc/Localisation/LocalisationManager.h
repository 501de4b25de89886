#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/Misc/Localisation/LocalisationData.h"

namespace game {

// Every text the player reads, looked up by id in the current language's table, with the first
// table (English) standing in for a text a translation lacks.
class LocalisationManager final : public engine::Component {
public:
    static constexpr const char* TableListFile = "localisation/languages.json";

    static LocalisationManager* instance;

    // Loads the tables named in the table list; a table that cannot be read is logged and
    // skipped.
    LocalisationManager();

    void OnDestroy() override;

    void InitLanguages();
    std::string GetText(std::string_view id) const;
    void NextLanguage();
    void PreviousLanguage();

    // The table a device language should use: the table of that very code, else the first of
    // the same language ("fr-CA" -> "fr-FR"), else the code unchanged.
    std::string ClosestLanguage(std::string_view code) const;

    std::vector<LocalisationData> Localisations; // the first one is the fallback
    std::string defaultFontUS;                   // fontconfig names of the labels' fonts
    std::string defaultFontJP;
    int langIndex = 0;

private:
    void SelectLanguage(int index);
};

} // namespace game
