/*
 * Loads one language's table from JSON and looks texts up in it. A file without an entries array
 * gives no table, while a bad entry costs only itself.
 */
#include "game/Misc/Localisation/LocalisationData.h"

#include "engine/data/JsonFile.h"
#include "engine/log/Log.h"

namespace game {

const std::string* LocalisationData::Find(std::string_view id) const {
    // A plain scan in file order, so the first of two equal ids wins. The returned pointer points
    // into Data and lasts only while that vector is unchanged.
    for (const LocalisationEntry& entry : Data) {
        if (entry.Id == id) {
            return &entry.Text;
        }
    }
    return nullptr;
}

std::optional<LocalisationData> LocalisationData::Load(const std::filesystem::path& file, std::string name,
                                                       engine::Log& log) {
    const std::optional<nlohmann::json> data =
        engine::JsonFile::Read(file, log, "[LocalisationManager] no language table " + name + ": ");
    if (!data) {
        return std::nullopt;
    }
    if (!data->contains("entries") || !(*data)["entries"].is_array()) {
        log.Write("[LocalisationManager] language table " + name + " has no entries; skipped");
        return std::nullopt;
    }
    LocalisationData table;
    // The name is moved from here on, so the log line in the loop has to use table.name.
    table.name = std::move(name);
    for (const nlohmann::json& entry : (*data)["entries"]) {
        if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string() ||
            !entry.contains("text") || !entry["text"].is_string()) {
            log.Write("[LocalisationManager] " + table.name + ": an entry without id and text is skipped");
            continue;
        }
        table.Data.push_back({entry["id"].get<std::string>(), entry["text"].get<std::string>()});
    }
    return table;
}

} // namespace game
