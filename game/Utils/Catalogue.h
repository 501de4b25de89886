#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/store/Store.h"
#include "game/Utils/CatalogueSource.h"

namespace game {

// Which record a keyed catalogue keeps when two share an id.
enum class RepeatedId { FirstKept, LastKept };

// The records of one catalogue file, read once, in file order. A record is read by its
// `from_json` and its id is `IdOf` (a member or a function of the record).
//
// A positional catalogue holds the record with id i at position i: a record out of order is left
// out. A keyed catalogue takes the ids as they come and settles a repeated id by its rule. Every
// record left out is logged; a missing or damaged file is logged and leaves the catalogue empty.
// Lookups never fail: an unknown id finds nothing.
template <typename Record, auto IdOf = &Record::Id> class Catalogue {
public:
    Catalogue() = default;

    static Catalogue Positional(const CatalogueSource& from, engine::Log& log) {
        return Load(from, std::nullopt, log);
    }
    static Catalogue Keyed(const CatalogueSource& from, RepeatedId rule, engine::Log& log) {
        return Load(from, rule, log);
    }

    const Record* Find(int id) const {
        const auto found = positions.find(id);
        return found != positions.end() ? &records[found->second] : nullptr;
    }
    bool Contains(int id) const { return Find(id) != nullptr; }
    // The record with that id; the first record for an unknown id; an empty record when the
    // catalogue is empty.
    const Record& FindOrFirst(int id) const {
        static const Record none{};
        const Record* found = Find(id);
        return found != nullptr ? *found : records.empty() ? none : records.front();
    }
    // One field of the record with that id; the field's empty value for an unknown id.
    template <typename Field> const Field& FieldOf(int id, Field Record::*field) const {
        static const Field none{};
        const Record* found = Find(id);
        return found != nullptr ? found->*field : none;
    }
    const std::vector<Record>& Records() const { return records; }
    std::size_t Size() const { return records.size(); }
    bool IsEmpty() const { return records.empty(); }
    auto begin() const { return records.begin(); }
    auto end() const { return records.end(); }

    // A stored id that names no record goes back to `fallback`, with one line naming the key and
    // the value. A catalogue without the fallback record cannot repair anything and leaves it.
    void CheckStoredId(engine::Store& store, const std::string& key, int fallback, engine::Log& log) const {
        if (!store.HasKey(key)) {
            return;
        }
        const int stored = store.GetInt(key);
        if (Contains(stored) || !Contains(fallback)) {
            return;
        }
        source.ReportRepair(log, key + " " + std::to_string(stored) + " is not a " + source.item +
                                     ": back to " + std::to_string(fallback));
        store.SetInt(key, fallback);
    }

private:
    static int IdOfRecord(const Record& record) { return std::invoke(IdOf, record); }

    // Positional when there is no rule for repeated ids: there, a repeat is out of order.
    static Catalogue Load(const CatalogueSource& from, std::optional<RepeatedId> rule, engine::Log& log) {
        Catalogue catalogue;
        catalogue.source = from;
        const std::optional<nlohmann::json> list = from.ReadList(log);
        if (!list) {
            return catalogue;
        }
        for (const nlohmann::json& entry : *list) {
            std::optional<Record> record = catalogue.Read(entry, log);
            if (!record) {
                continue;
            }
            if (rule) {
                catalogue.AddKeyed(std::move(*record), *rule, log);
            } else {
                catalogue.AddPositional(std::move(*record), log);
            }
        }
        return catalogue;
    }

    std::optional<Record> Read(const nlohmann::json& entry, engine::Log& log) const {
        try {
            return entry.get<Record>();
        } catch (const std::exception& error) {
            source.Report(log, "unreadable " + source.item + " record in " + source.path.string() + ": " +
                                   error.what() + "; left out");
            return std::nullopt;
        }
    }

    void AddPositional(Record record, engine::Log& log) {
        const int id = IdOfRecord(record);
        if (id != static_cast<int>(records.size())) {
            source.Report(log, source.item + " " + std::to_string(id) + " is out of order in " +
                                   source.path.string() + "; left out");
            return;
        }
        Append(std::move(record));
    }

    void AddKeyed(Record record, RepeatedId rule, engine::Log& log) {
        const int id = IdOfRecord(record);
        const auto found = positions.find(id);
        if (found == positions.end()) {
            Append(std::move(record));
            return;
        }
        const bool lastKept = rule == RepeatedId::LastKept;
        source.Report(log, source.item + " " + std::to_string(id) + " appears again in " +
                               source.path.string() +
                               (lastKept ? "; the last one is kept" : "; the first one is kept"));
        if (lastKept) {
            records[found->second] = std::move(record);
        }
    }

    void Append(Record record) {
        positions[IdOfRecord(record)] = records.size();
        records.push_back(std::move(record));
    }

    CatalogueSource source;
    std::vector<Record> records;
    std::map<int, std::size_t> positions; // id -> position in records
};

} // namespace game
