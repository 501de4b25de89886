/*
 * Loads the language tables once at construction and serves texts from the current one. The list
 * file fixes their order, which matters twice: the first table that loads is the fallback, and
 * stepping through languages follows it. InitLanguages publishes the instance and matches the
 * index to AppManager::language; after that SelectLanguage changes the two together.
 */
#include "game/Misc/Localisation/LocalisationManager.h"

#include "engine/app/Application.h"
#include "engine/data/JsonFile.h"
#include "engine/text/FontLibrary.h"
#include "game/Misc/AppManager.h"

namespace game {
namespace {

// A code without a dash is returned whole, since find then gives npos and substr takes everything.
std::string_view PrimaryLanguage(std::string_view code) {
    return code.substr(0, code.find('-'));
}

// The two characters backslash and n mark a line break.
std::string WithLineBreaks(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    // A backslash before any other character, or at the very end, is kept as it is.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            result += '\n';
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

} // namespace

LocalisationManager* LocalisationManager::instance = nullptr;

LocalisationManager::LocalisationManager()
    : defaultFontUS(engine::FontLibrary::DefaultFamily)
    , defaultFontJP(engine::FontLibrary::CjkFamily) {
    engine::Log& log = engine::Application::Current().GetLog();
    const std::optional<nlohmann::json> list = engine::JsonFile::Read(
        engine::Application::AssetPath(TableListFile), log, "[LocalisationManager] no language tables: ");
    if (!list) {
        return;
    }
    if (!list->contains("tables") || !(*list)["tables"].is_array()) {
        log.Write("[LocalisationManager] no language tables listed; every text reads empty");
        return;
    }
    // A table that fails to load leaves no gap, so an index here counts loaded tables, not names
    // in the list.
    for (const nlohmann::json& name : (*list)["tables"]) {
        if (!name.is_string()) {
            continue;
        }
        const std::string code = name.get<std::string>();
        if (std::optional<LocalisationData> table = LocalisationData::Load(
                engine::Application::AssetPath("localisation/" + code + ".json"), code, log)) {
            Localisations.push_back(std::move(*table));
        }
    }
}

void LocalisationManager::OnDestroy() {
    // Another manager may hold the pointer, and destroying this one must not clear it.
    if (instance == this) {
        instance = nullptr;
    }
}

// The first manager to get here becomes the instance. When no table matches the language, the
// first table is chosen and AppManager::language is rewritten to its name, so that index and code
// agree.
void LocalisationManager::InitLanguages() {
    if (instance == nullptr) {
        instance = this;
    }
    for (std::size_t i = 0; i < Localisations.size(); ++i) {
        if (Localisations[i].name == AppManager::language) {
            langIndex = static_cast<int>(i);
            return;
        }
    }
    langIndex = 0;
    if (!Localisations.empty()) {
        AppManager::language = Localisations.front().name;
    }
}

std::string LocalisationManager::GetText(std::string_view id) const {
    if (Localisations.empty()) {
        return {};
    }
    // An id missing from the current table is tried in the first one; missing there too, it reads
    // as empty text.
    const std::string* text = Localisations.at(langIndex).Find(id);
    if (text == nullptr) {
        text = Localisations.front().Find(id);
    }
    return text != nullptr ? WithLineBreaks(*text) : std::string();
}

void LocalisationManager::NextLanguage() {
    SelectLanguage(langIndex + 1);
}

void LocalisationManager::PreviousLanguage() {
    SelectLanguage(langIndex - 1);
}

void LocalisationManager::SelectLanguage(int index) {
    const int count = static_cast<int>(Localisations.size());
    if (count == 0) {
        return;
    }
    // Adding count before the second remainder handles negative indexes: with three tables, -1
    // becomes 2 and 3 becomes 0.
    langIndex = ((index % count) + count) % count;
    AppManager::language = Localisations[langIndex].name;
}

// Two passes, so that an exact match late in the list beats an earlier table that shares only the
// primary language.
std::string LocalisationManager::ClosestLanguage(std::string_view code) const {
    for (const LocalisationData& table : Localisations) {
        if (table.name == code) {
            return table.name;
        }
    }
    for (const LocalisationData& table : Localisations) {
        if (PrimaryLanguage(table.name) == PrimaryLanguage(code)) {
            return table.name;
        }
    }
    return std::string(code);
}

} // namespace game
