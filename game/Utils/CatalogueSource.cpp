/*
 * Reads the record list for a catalogue and writes its log lines, each tagged with the owner.
 */
#include "game/Utils/CatalogueSource.h"

#include "engine/data/JsonFile.h"
#include "engine/log/Log.h"

namespace game {

std::optional<nlohmann::json> CatalogueSource::ReadList(engine::Log& log) const {
    const std::string lead = "[" + owner + "] no " + list + ": ";
    std::optional<nlohmann::json> data = engine::JsonFile::Read(path, log, lead);
    if (!data) {
        return std::nullopt;
    }
    // contains is false for JSON that is not an object, so a file holding a bare array is reported
    // here and never reaches the lookup by name.
    if (!data->contains(list) || !(*data)[list].is_array()) {
        engine::JsonFile::Report(log, lead, path.string() + " holds no \"" + list + "\" list");
        return std::nullopt;
    }
    return std::move((*data)[list]);
}

void CatalogueSource::Report(engine::Log& log, std::string_view text) const {
    log.Error("[" + owner + "] " + std::string(text));
}

void CatalogueSource::ReportRepair(engine::Log& log, std::string_view text) const {
    log.Warn("[" + owner + "] " + std::string(text));
}

} // namespace game
