#include "engine/store/Store.h"

#include <algorithm>
#include <chrono>
#include <sqlite3.h>
#include <system_error>

#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr int KindInt = 0;
constexpr int KindString = 1;

const char* const CreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, int_value INTEGER, "
    "text_value TEXT) WITHOUT ROWID";

std::string TimestampSuffix() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now).count());
}

} // namespace

Store::Store(std::filesystem::path file, Log& log)
    : _file(std::move(file))
    , _log(log) {}

Store::~Store() {
    CloseDatabase();
}

std::unique_ptr<Store> Store::Open(const std::filesystem::path& file, Log& log) {
    std::unique_ptr<Store> store(new Store(file, log));
    if (file.empty()) {
        return store;
    }
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    if (store->OpenDatabase() && store->LoadValues()) {
        return store;
    }
    const std::string reason = store->_database == nullptr ? "cannot open"
                               : sqlite3_errcode(store->_database) != SQLITE_OK
                                   ? sqlite3_errmsg(store->_database)
                                   : "not a save file of this game";
    store->CloseDatabase();
    store->_values.clear();
    store->MoveDamagedFileAside(reason);
    if (!store->OpenDatabase()) {
        log.Error("[store] cannot create " + file.string() + "; the game runs without saving");
        store->CloseDatabase();
    }
    return store;
}

bool Store::OpenDatabase() {
    if (sqlite3_open_v2(_file.c_str(), &_database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        return false;
    }
    sqlite3_busy_timeout(_database, 2000);
    if (IsForeignDatabase()) {
        return false;
    }
    return Execute("PRAGMA journal_mode=WAL") && Execute("PRAGMA synchronous=FULL") &&
           Execute("PRAGMA wal_autocheckpoint=64") && Execute(CreateTable) &&
           sqlite3_prepare_v2(
               _database, "INSERT OR REPLACE INTO prefs(key, kind, int_value, text_value) VALUES(?, ?, ?, ?)",
               -1, &_upsert, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(_database, "DELETE FROM prefs WHERE key = ?", -1, &_remove, nullptr) ==
               SQLITE_OK;
}

bool Store::IsForeignDatabase() {
    // A database with tables of its own but none of ours belongs to something else.
    sqlite3_stmt* query = nullptr;
    if (sqlite3_prepare_v2(_database,
                           "SELECT count(*), sum(name = 'prefs') FROM sqlite_master WHERE type = 'table'", -1,
                           &query, nullptr) != SQLITE_OK) {
        return true;
    }
    const bool foreign = sqlite3_step(query) != SQLITE_ROW ||
                         (sqlite3_column_int(query, 0) > 0 && sqlite3_column_int(query, 1) == 0);
    sqlite3_finalize(query);
    return foreign;
}

bool Store::LoadValues() {
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(_database, "SELECT key, kind, int_value, text_value FROM prefs", -1, &select,
                           nullptr) != SQLITE_OK) {
        return false;
    }
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(select)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        if (key == nullptr) {
            continue;
        }
        if (sqlite3_column_int(select, 1) == KindInt) {
            _values[key] = static_cast<std::int32_t>(sqlite3_column_int64(select, 2));
        } else {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 3));
            _values[key] = std::string(text != nullptr ? text : "");
        }
    }
    sqlite3_finalize(select);
    return step == SQLITE_DONE;
}

void Store::CloseDatabase() {
    sqlite3_finalize(_upsert);
    sqlite3_finalize(_remove);
    _upsert = nullptr;
    _remove = nullptr;
    if (_database != nullptr) {
        sqlite3_close_v2(_database);
        _database = nullptr;
    }
}

void Store::MoveDamagedFileAside(const std::string& reason) {
    const std::filesystem::path aside = _file.string() + ".damaged-" + TimestampSuffix();
    std::error_code error;
    std::filesystem::rename(_file, aside, error);
    for (const char* sidecar : {"-wal", "-shm"}) {
        std::error_code ignored;
        std::filesystem::rename(_file.string() + sidecar, aside.string() + sidecar, ignored);
    }
    if (error) {
        std::filesystem::remove(_file, error);
        _log.Warn("[store] " + _file.string() + " could not be read (" + reason +
                  ") and was removed; starting from a fresh save");
        return;
    }
    _log.Warn("[store] " + _file.string() + " could not be read (" + reason + "); moved it to " +
              aside.string() + " and started from a fresh save");
}

bool Store::Execute(const char* sql) {
    return sqlite3_exec(_database, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::int32_t Store::GetInt(const std::string& key, std::int32_t defaultValue) const {
    const auto found = _values.find(key);
    if (found == _values.end()) {
        return defaultValue;
    }
    const auto* value = std::get_if<std::int32_t>(&found->second);
    return value != nullptr ? *value : defaultValue;
}

void Store::SetInt(const std::string& key, std::int32_t value) {
    _values[key] = value;
    _dirty.insert(key);
}

std::string Store::GetString(const std::string& key, const std::string& defaultValue) const {
    const auto found = _values.find(key);
    if (found == _values.end()) {
        return defaultValue;
    }
    const auto* value = std::get_if<std::string>(&found->second);
    return value != nullptr ? *value : defaultValue;
}

void Store::SetString(const std::string& key, const std::string& value) {
    _values[key] = value;
    _dirty.insert(key);
}

bool Store::HasKey(const std::string& key) const {
    return _values.contains(key);
}

void Store::DeleteAll() {
    _values.clear();
    _dirty.clear();
    _deleteAllPending = true;
}

bool Store::Flush() {
    if (!HasUnflushedChanges()) {
        return true;
    }
    if (_database == nullptr) {
        return _file.empty();
    }
    if (!Execute("BEGIN IMMEDIATE")) {
        _log.Error(std::string("[store] flush failed: ") + sqlite3_errmsg(_database));
        return false;
    }
    if (!WriteChanges() || !Execute("COMMIT")) {
        _log.Error(std::string("[store] flush failed: ") + sqlite3_errmsg(_database));
        Execute("ROLLBACK");
        return false;
    }
    _dirty.clear();
    _deleteAllPending = false;
    return true;
}

bool Store::WriteChanges() {
    if (_deleteAllPending && !Execute("DELETE FROM prefs")) {
        return false;
    }
    for (const std::string& key : _dirty) {
        const auto found = _values.find(key);
        sqlite3_stmt* statement = found != _values.end() ? _upsert : _remove;
        sqlite3_reset(statement);
        sqlite3_bind_text(statement, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (found != _values.end()) {
            if (const auto* number = std::get_if<std::int32_t>(&found->second)) {
                sqlite3_bind_int(statement, 2, KindInt);
                sqlite3_bind_int64(statement, 3, *number);
                sqlite3_bind_null(statement, 4);
            } else {
                const std::string& text = std::get<std::string>(found->second);
                sqlite3_bind_int(statement, 2, KindString);
                sqlite3_bind_null(statement, 3);
                sqlite3_bind_text(statement, 4, text.c_str(), static_cast<int>(text.size()), SQLITE_STATIC);
            }
        }
        const int step = sqlite3_step(statement);
        sqlite3_clear_bindings(statement);
        if (step != SQLITE_DONE) {
            return false;
        }
    }
    return true;
}

std::vector<std::pair<std::string, Store::Value>> Store::Entries() const {
    std::vector<std::pair<std::string, Value>> entries(_values.begin(), _values.end());
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return entries;
}

} // namespace engine
