/*
 * Keeps a game's saved integers and strings in memory and writes the changed ones to an SQLite
 * file when Flush is called. Open loads the whole table once; after that, reads come from
 * `_values`, and setters change `_values` and mark keys in `_dirty`. Each loading step returns an
 * Attempt, and its result decides what follows: a damaged file is moved aside and a fresh one
 * started, while one that cannot be used now is read without being written. If neither works,
 * GiveUp records the problem and leaves the store empty.
 */
#include "engine/store/Store.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sqlite3.h>
#include <system_error>

#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr int KindInt = 0;
constexpr int KindString = 1;
constexpr int BusyTimeoutMilliseconds = 2000;

const char* const CreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, int_value INTEGER, "
    "text_value TEXT) WITHOUT ROWID";
const char* const UpsertRow =
    "INSERT OR REPLACE INTO prefs(key, kind, int_value, text_value) VALUES(?, ?, ?, ?)";
const char* const RemoveRow = "DELETE FROM prefs WHERE key = ?";
// A page cut short or zeroed can read as fewer rows without any error: every page is checked
// before the values are trusted. A few faults are enough to tell.
const char* const CheckPages = "PRAGMA quick_check(3)";

// Codes that say the bytes are not a store of ours. Any other failure (busy, locked, full,
// read-only, cannot open, I/O) is about this moment, not about the file.
bool IsDamage(int code) {
    // SQLite keeps the primary code in the low byte of an extended one: 779, a corrupt index,
    // gives 11, which is SQLITE_CORRUPT.
    const int primary = code & 0xff;
    // SQLITE_ERROR is included because a query on a `prefs` table with other columns fails with
    // that code.
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR;
}

std::string TimestampSuffix() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now).count());
}

// Never over an earlier damaged file moved aside in the same second.
std::filesystem::path FreeAsideName(const std::filesystem::path& file) {
    const std::string base = file.string() + ".damaged-" + TimestampSuffix();
    std::filesystem::path aside = base;
    std::error_code ignored;
    // The first free name wins: the plain one, then the same with ".1", ".2" and so on. If exists
    // itself fails it returns false, which ends the loop.
    for (int n = 1; std::filesystem::exists(aside, ignored); ++n) {
        aside = base + "." + std::to_string(n);
    }
    return aside;
}

bool IsUnreservedInUri(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
           c == '-' || c == '_' || c == '.' || c == '~';
}

// Builds the file: form of the path, which lets the open call carry parameters such as mode=ro.
// Unescaped, a "?", "#" or "%" in the path would be read as part of the URI's syntax.
std::string FileUri(const std::filesystem::path& file, const char* parameters) {
    std::string uri = "file:";
    for (const unsigned char c : file.string()) {
        if (IsUnreservedInUri(c)) {
            uri += static_cast<char>(c);
        } else {
            // Room for a percent sign, two hex digits and the closing null: a space becomes %20.
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            uri += escaped;
        }
    }
    return uri + "?" + parameters;
}

std::string OneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

} // namespace

Store::Store(std::filesystem::path file, Log& log)
    : _file(std::move(file))
    , _log(log) {}

// Closing does not save: changes not yet flushed are lost with the store.
Store::~Store() {
    CloseDatabase();
}

// Returns a store even when the file could not be used, so the caller must look at the store's
// state and not for null. An empty path gives a store that lives in memory only.
std::unique_ptr<Store> Store::Open(const std::filesystem::path& file, Log& log) {
    std::unique_ptr<Store> store(new Store(file, log));
    if (file.empty()) {
        return store;
    }
    // A failure here is not reported, because opening the file then fails as well and gives the
    // reason.
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    const Attempt attempt = store->OpenForWriting();
    if (attempt.found == Found::Damage) {
        store->StartAfterDamage(attempt.reason);
    } else if (attempt.found == Found::Unavailable) {
        store->OpenForReading(attempt.reason);
    }
    return store;
}

Store::Attempt Store::OpenForWriting() {
    if (sqlite3_open_v2(_file.c_str(), &_database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        // Even a failed open can leave a handle in `_database`. Failure reads the error from it,
        // and the recovery paths close it.
        return Failure();
    }
    // Another connection's lock is waited for up to this long before a call fails as busy.
    sqlite3_busy_timeout(_database, BusyTimeoutMilliseconds);
    // The content is checked and loaded before PrepareWriting changes the journal mode or adds the
    // table, so a damaged or foreign file is not altered by those steps.
    if (const Attempt read = ReadFile(); read.found != Found::Store) {
        return read;
    }
    // SQLite opens a file it may not write read-only, without a word.
    if (sqlite3_db_readonly(_database, "main") == 1) {
        return {Found::Unavailable, "the file is read-only"};
    }
    return PrepareWriting();
}

Store::Attempt Store::ReadFile() {
    if (const Attempt check = CheckFile(); check.found != Found::Store) {
        return check;
    }
    return ReadOurTable();
}

// Runs the page check and joins the faults it lists into one reason. A sound file gives a single
// row reading "ok".
Store::Attempt Store::CheckFile() {
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(_database, CheckPages, -1, &check, nullptr) != SQLITE_OK) {
        return Failure();
    }
    std::string faults;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(check)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        const std::string line = text != nullptr ? text : "";
        if (line != "ok") {
            faults += (faults.empty() ? "" : " ") + line;
        }
    }
    // A step that ended in an error outranks any faults gathered so far. The error is read before
    // the statement is finalized, as later calls on the connection may replace it.
    const Attempt result = step != SQLITE_DONE ? Failure()
                           : faults.empty()    ? Attempt{Found::Store, {}}
                                               : Attempt{Found::Damage, "the check found " + OneLine(faults)};
    sqlite3_finalize(check);
    return result;
}

// A database with tables of its own but none of ours belongs to something else; one without
// tables is a store not written yet.
Store::Attempt Store::ReadOurTable() {
    sqlite3_stmt* query = nullptr;
    if (sqlite3_prepare_v2(
            _database,
            "SELECT count(*), coalesce(sum(name = 'prefs'), 0) FROM sqlite_master WHERE type = 'table'", -1,
            &query, nullptr) != SQLITE_OK) {
        return Failure();
    }
    if (sqlite3_step(query) != SQLITE_ROW) {
        const Attempt failure = Failure();
        sqlite3_finalize(query);
        return failure;
    }
    const bool anyTable = sqlite3_column_int(query, 0) > 0;
    const bool ours = sqlite3_column_int(query, 1) > 0;
    sqlite3_finalize(query);
    if (!ours) {
        return anyTable ? Attempt{Found::Damage, "not a save file of this game"} : Attempt{Found::Store, {}};
    }
    return LoadValues();
}

// Copies the rows into `_values`. When a step fails midway, the rows already read stay there, so
// the callers that recover from the failure clear the map.
Store::Attempt Store::LoadValues() {
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(_database, "SELECT key, kind, int_value, text_value FROM prefs", -1, &select,
                           nullptr) != SQLITE_OK) {
        return Failure();
    }
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(select)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        // A string cannot be built from a null pointer, so a row without a key is passed over.
        if (key == nullptr) {
            continue;
        }
        // Rows of any kind other than KindInt are read as text, with a null text taken as an empty
        // string.
        if (sqlite3_column_int(select, 1) == KindInt) {
            _values[key] = static_cast<std::int32_t>(sqlite3_column_int64(select, 2));
        } else {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 3));
            _values[key] = std::string(text != nullptr ? text : "");
        }
    }
    const Attempt result = step == SQLITE_DONE ? Attempt{Found::Store, {}} : Failure();
    sqlite3_finalize(select);
    return result;
}

// Stops at the first step that fails, so Failure reports that step's error. The table has to exist
// before the two statements are prepared, because SQLite resolves table names while preparing.
Store::Attempt Store::PrepareWriting() {
    // With a write-ahead log, FULL syncs the log at each commit, so a committed flush survives a
    // power cut. The checkpoint setting moves the log back into the main file once it reaches 64
    // pages.
    const bool ready = Execute("PRAGMA journal_mode=WAL") && Execute("PRAGMA synchronous=FULL") &&
                       Execute("PRAGMA wal_autocheckpoint=64") && Execute(CreateTable) &&
                       sqlite3_prepare_v2(_database, UpsertRow, -1, &_upsert, nullptr) == SQLITE_OK &&
                       sqlite3_prepare_v2(_database, RemoveRow, -1, &_remove, nullptr) == SQLITE_OK;
    return ready ? Attempt{Found::Store, {}} : Failure();
}

// Must be called right after the call that failed, since it reads the connection's latest error.
// SQLite leaves the handle null only when it could not allocate one.
Store::Attempt Store::Failure() const {
    if (_database == nullptr) {
        return {Found::Unavailable, "out of memory"};
    }
    return {IsDamage(sqlite3_extended_errcode(_database)) ? Found::Damage : Found::Unavailable,
            sqlite3_errmsg(_database)};
}

// The connection is closed before the file is renamed, and what was loaded from it is dropped.
// With the old file gone, OpenForWriting creates a new one. A second failure of whatever kind ends
// in GiveUp, so this cannot loop.
void Store::StartAfterDamage(const std::string& reason) {
    CloseDatabase();
    _values.clear();
    if (!MoveDamagedFileAside(reason)) {
        return;
    }
    if (const Attempt fresh = OpenForWriting(); fresh.found != Found::Store) {
        GiveUp("cannot make a fresh save at " + _file.string() + " (" + fresh.reason + ")");
    }
}

// The file stays as it is and its values are read without a write: through a plain read-only
// connection, or else one that takes no lock and needs no file beside it (immutable). A store
// that gives no values has nothing to run on: a fresh game that cannot be saved would only look
// like lost progress.
void Store::OpenForReading(const std::string& reason) {
    // The attempt to open for writing may have left a connection and loaded values behind. Both
    // go, so that what is found below comes from the read-only attempts alone.
    CloseDatabase();
    _values.clear();
    const bool read =
        TryReadOnly(FileUri(_file, "mode=ro")) || TryReadOnly(FileUri(_file, "mode=ro&immutable=1"));
    if (read && !_values.empty()) {
        _access = Access::ReadOnly;
        _log.Warn(
            "[store] " + _file.string() + " cannot be written now (" + reason +
            "); left as it is, the game runs on its saved values and saves nothing until the next start");
        return;
    }
    std::error_code ignored;
    // A file that is there is reported as unopenable and kept, a missing one as impossible to
    // create.
    GiveUp(_file.string() + (std::filesystem::exists(_file, ignored)
                                 ? " cannot be opened now (" + reason + "); it is left as it is"
                                 : " cannot be created (" + reason + ")"));
}

// Loads the values through a temporary connection and closes it whatever the outcome. After a
// success the store runs from memory with `_database` null; after a failure no half-read values
// remain.
bool Store::TryReadOnly(const std::string& uri) {
    const bool read = sqlite3_open_v2(uri.c_str(), &_database, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                                      nullptr) == SQLITE_OK &&
                      ReadFile().found == Found::Store;
    CloseDatabase();
    if (!read) {
        _values.clear();
    }
    return read;
}

// Leaves the store with no connection, no values and no access, and keeps the problem as text
// besides logging it.
void Store::GiveUp(const std::string& problem) {
    CloseDatabase();
    _values.clear();
    _access = Access::None;
    _problem = problem + "; the game cannot run without its save";
    _log.Error("[store] " + _problem);
}

// Can be called repeatedly, or after a failed open: finalizing null does nothing and each pointer
// is reset. The statements go before the connection they belong to.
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

// The main file goes first. If that rename fails, nothing has moved, GiveUp is called and the
// caller must not start a fresh save.
bool Store::MoveDamagedFileAside(const std::string& reason) {
    const std::filesystem::path aside = FreeAsideName(_file);
    std::error_code error;
    std::filesystem::rename(_file, aside, error);
    if (error) {
        GiveUp(_file.string() + " could not be read as a save (" + reason + ") and cannot be moved aside (" +
               error.message() + "); it is left as it is");
        return false;
    }
    // The log and its index take the new name as well. A log left behind would lie beside the
    // fresh database under the name SQLite looks for, and the damaged file would lose whatever the
    // log still held. Often neither exists, so errors are ignored.
    for (const char* sidecar : {"-wal", "-shm"}) {
        std::error_code ignored;
        std::filesystem::rename(_file.string() + sidecar, aside.string() + sidecar, ignored);
    }
    _log.Warn("[store] " + _file.string() + " could not be read as a save (" + reason + "); moved it to " +
              aside.string() + " and started from a fresh save");
    return true;
}

bool Store::Execute(const char* sql) {
    return sqlite3_exec(_database, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::int32_t Store::GetInt(const std::string& key, std::int32_t defaultValue) const {
    const auto found = _values.find(key);
    if (found == _values.end()) {
        return defaultValue;
    }
    // Nothing is converted: a key that holds a string gives the default, just like a missing one.
    const auto* value = std::get_if<std::int32_t>(&found->second);
    return value != nullptr ? *value : defaultValue;
}

std::string Store::GetString(const Key& key, const std::string& defaultValue) const {
    const Value* found = Find(key);
    const auto* value = found != nullptr ? std::get_if<std::string>(found) : nullptr;
    return value != nullptr ? *value : defaultValue;
}

// Compares in place, without the copy that GetString would make. A missing key or an integer
// matches no text, not even an empty one.
bool Store::HoldsString(const Key& key, std::string_view value) const {
    const Value* found = Find(key);
    const auto* text = found != nullptr ? std::get_if<std::string>(found) : nullptr;
    return text != nullptr && *text == value;
}

// Values stay where they are in the map until their key is erased; only a new or erased key
// makes a remembered place (or absence) stale.
const Store::Value* Store::FindAgain(const Key& key) const {
    const auto found = _values.find(key._name);
    // An absent key is remembered too, as null, together with the generation in which that was
    // found.
    key._value = found != _values.end() ? &found->second : nullptr;
    key._generation = _generation;
    return key._value;
}

void Store::ForgetKeyPlaces() {
    // Keys stamped with an earlier generation no longer match the store's, which marks what they
    // remember as out of date.
    _generation = _nextGeneration++;
}

void Store::SetInt(const std::string& key, std::int32_t value) {
    NoteWrite();
    // `second` is true only for a newly added key. Overwriting leaves the value in its place, so
    // remembered places still hold and the generation can stay.
    if (_values.insert_or_assign(key, value).second) {
        ForgetKeyPlaces();
    }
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
    NoteWrite();
    if (_values.insert_or_assign(key, value).second) {
        ForgetKeyPlaces();
    }
    _dirty.insert(key);
}

bool Store::HasKey(const std::string& key) const {
    return _values.contains(key);
}

void Store::DeleteAll() {
    NoteWrite();
    _values.clear();
    // The pending delete covers the whole table, so earlier changes need no writing. Keys set
    // later become dirty again and are written after the delete: set a, DeleteAll, set b ends with
    // only b in the file.
    _dirty.clear();
    _deleteAllPending = true;
    ForgetKeyPlaces();
}

bool Store::Flush() {
    if (!HasUnflushedChanges()) {
        return true;
    }
    if (_database == nullptr) {
        // A store without a path has nowhere to save, and that counts as success. One with a path
        // but no connection, as after a read-only open, reports failure and keeps its changes in
        // memory.
        return _file.empty();
    }
    // Takes the write lock at once, so a busy database shows up here and not halfway through the
    // rows.
    if (!Execute("BEGIN IMMEDIATE")) {
        ReportFlushFailure();
        return false;
    }
    if (!WriteChanges() || !Execute("COMMIT")) {
        // Reported before the rollback, which would replace the error message on the connection.
        ReportFlushFailure();
        Execute("ROLLBACK");
        return false;
    }
    // Cleared only after the commit. When a flush fails, the next one writes the same changes
    // again in full.
    _dirty.clear();
    _deleteAllPending = false;
    // Once a flush has worked, the same failure later counts as new and is logged again.
    _lastFlushFailure.clear();
    return true;
}

// A full disk refuses every flush until space is freed: one line says so, not one per flush.
void Store::ReportFlushFailure() {
    const std::string reason = sqlite3_errmsg(_database);
    if (reason == _lastFlushFailure) {
        return;
    }
    _lastFlushFailure = reason;
    _log.Error("[store] cannot save to " + _file.string() + " now (" + reason +
               "); the changes are kept and saved at the next flush that works");
}

// Must run inside the transaction that Flush opens, so that the delete and the rows after it take
// effect together or not at all.
bool Store::WriteChanges() {
    if (_deleteAllPending && !Execute("DELETE FROM prefs")) {
        return false;
    }
    for (const std::string& key : _dirty) {
        const auto found = _values.find(key);
        // A dirty key that no longer has a value stands for a removal. Both statements take the
        // key as parameter 1; only the upsert has parameters 2 to 4.
        sqlite3_stmt* statement = found != _values.end() ? _upsert : _remove;
        // A statement that has been stepped must be reset before it accepts new bindings,
        // including after a failed flush.
        sqlite3_reset(statement);
        // SQLITE_STATIC makes no copy, so the strings in `_dirty` and `_values` must stay
        // unchanged until the step below is done.
        sqlite3_bind_text(statement, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (found != _values.end()) {
            if (const auto* number = std::get_if<std::int32_t>(&found->second)) {
                sqlite3_bind_int(statement, 2, KindInt);
                sqlite3_bind_int64(statement, 3, *number);
                // The column for the other kind is set to null, so a key that changes from text to
                // integer keeps no old text in its row.
                sqlite3_bind_null(statement, 4);
            } else {
                const std::string& text = std::get<std::string>(found->second);
                sqlite3_bind_int(statement, 2, KindString);
                sqlite3_bind_null(statement, 3);
                sqlite3_bind_text(statement, 4, text.c_str(), static_cast<int>(text.size()), SQLITE_STATIC);
            }
        }
        const int step = sqlite3_step(statement);
        // Drops the pointers to the bound strings before those strings can change or go away.
        sqlite3_clear_bindings(statement);
        if (step != SQLITE_DONE) {
            return false;
        }
    }
    return true;
}

// Returns copies sorted by key, so the order does not depend on the map and later writes do not
// affect the result.
std::vector<std::pair<std::string, Store::Value>> Store::Entries() const {
    std::vector<std::pair<std::string, Value>> entries(_values.begin(), _values.end());
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return entries;
}

} // namespace engine
