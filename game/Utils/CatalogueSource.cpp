#include "game/Utils/CatalogueSource.h"

#include "engine/log/Log.h"
#include "game/Utils/JsonFile.h"

namespace game {

std::optional<nlohmann::json> CatalogueSource::ReadList(engine::Log& log) const {
    std::optional<nlohmann::json> data = ReadJsonFile(path, log);
    if (!data) {
        Report(log, "no " + list + ": " + path.string() + " cannot be read");
        return std::nullopt;
    }
    if (!data->is_object() || !data->contains(list) || !(*data)[list].is_array()) {
        Report(log, "no " + list + ": " + path.string() + " holds no \"" + list + "\" list");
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
