#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class Log;

// The persistent key/value store: 32-bit integers and strings kept in memory and written to an
// SQLite file by Flush, one transaction for everything changed since the last flush.
class Store {
public:
    using Value = std::variant<std::int32_t, std::string>;

    // Opens (or creates) the store file. A file that cannot be read as a store is moved aside and
    // logged, and the store starts empty. An empty path keeps the store in memory only.
    static std::unique_ptr<Store> Open(const std::filesystem::path& file, Log& log);
    ~Store();

    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue = 0) const;
    void SetInt(const std::string& key, std::int32_t value);
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteAll();
    // Makes every write so far durable. False (and logged) when the disk refused it; the changes
    // stay pending and the next flush tries again.
    bool Flush();
    bool HasUnflushedChanges() const { return _deleteAllPending || !_dirty.empty(); }

    // Every key and value, sorted by key.
    std::vector<std::pair<std::string, Value>> Entries() const;
    const std::filesystem::path& GetFile() const { return _file; }

private:
    Store(std::filesystem::path file, Log& log);
    bool OpenDatabase();
    bool IsForeignDatabase();
    bool LoadValues();
    void CloseDatabase();
    void MoveDamagedFileAside(const std::string& reason);
    bool Execute(const char* sql);
    bool WriteChanges();

    std::filesystem::path _file;
    Log& _log;
    sqlite3* _database = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _remove = nullptr;
    std::unordered_map<std::string, Value> _values;
    std::unordered_set<std::string> _dirty;
    bool _deleteAllPending = false;
};

} // namespace engine
