#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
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

    // A key read often (every frame): it remembers where its value lives and looks it up again
    // only after the store's keys changed (a key added, DeleteAll), so reads still see the latest.
    class Key {
    public:
        explicit Key(std::string name)
            : _name(std::move(name)) {}
        const std::string& Name() const { return _name; }

    private:
        friend class Store;
        std::string _name;
        mutable const Value* _value = nullptr;
        mutable std::uint64_t _generation = 0;
    };

    // How this run may use the file.
    enum class Access {
        ReadWrite,
        ReadOnly, // the saved values, read from a file that cannot be written now: nothing is saved
        None,     // nothing could be read and nothing can be saved: the game cannot run
    };

    // Opens (or creates) the store file. A file that is not a store of ours (not a database,
    // damaged, failing the check, another program's) is moved aside and logged, and the store
    // starts empty. A file that cannot be opened or written now (full disk, locked, read-only,
    // I/O error) is left as it is, logged in one line, and its values are read without writing.
    // An empty path keeps the store in memory only.
    static std::unique_ptr<Store> Open(const std::filesystem::path& file, Log& log);
    ~Store();

    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue = 0) const;
    void SetInt(const std::string& key, std::int32_t value);
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    // Inline: the home reads a dozen kept keys every frame.
    std::int32_t GetInt(const Key& key, std::int32_t defaultValue = 0) const {
        const Value* found = Find(key);
        const auto* value = found != nullptr ? std::get_if<std::int32_t>(found) : nullptr;
        return value != nullptr ? *value : defaultValue;
    }
    std::string GetString(const Key& key, const std::string& defaultValue = "") const;
    // Whether the key holds exactly this string, read without a copy.
    bool HoldsString(const Key& key, std::string_view value) const;
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteAll();
    // Moves with every write (a set, DeleteAll), and no two stores ever share one: a reader that
    // keeps what it read along with the version it read at reads again only once this moved.
    std::uint64_t GetVersion() const { return _version; }
    // Makes every write so far durable. False when the disk refused it (logged once until a flush
    // works again; the changes stay pending and the next flush tries again) and, quietly, when
    // this run cannot write the file at all.
    bool Flush();
    bool HasUnflushedChanges() const { return _deleteAllPending || !_dirty.empty(); }

    // Every key and value, sorted by key.
    std::vector<std::pair<std::string, Value>> Entries() const;
    const std::filesystem::path& GetFile() const { return _file; }
    Access GetAccess() const { return _access; }
    // With Access::None: why the game cannot run on this file, in one line.
    const std::string& GetProblem() const { return _problem; }

private:
    // What an attempt to use the file found.
    enum class Found { Store, Damage, Unavailable };
    struct Attempt {
        Found found;
        std::string reason;
    };

    Store(std::filesystem::path file, Log& log);
    Attempt OpenForWriting();
    Attempt ReadFile();
    Attempt CheckFile();
    Attempt ReadOurTable();
    Attempt LoadValues();
    Attempt PrepareWriting();
    Attempt Failure() const;
    void StartAfterDamage(const std::string& reason);
    void OpenForReading(const std::string& reason);
    bool TryReadOnly(const std::string& uri);
    void GiveUp(const std::string& problem);
    void CloseDatabase();
    bool MoveDamagedFileAside(const std::string& reason);
    bool Execute(const char* sql);
    bool WriteChanges();
    void ReportFlushFailure();
    const Value* Find(const Key& key) const {
        return key._generation == _generation ? key._value : FindAgain(key);
    }
    const Value* FindAgain(const Key& key) const;
    void ForgetKeyPlaces();
    void NoteWrite() { _version = _nextGeneration++; }

    std::filesystem::path _file;
    Log& _log;
    sqlite3* _database = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _remove = nullptr;
    std::unordered_map<std::string, Value> _values;
    std::unordered_set<std::string> _dirty;
    bool _deleteAllPending = false;
    Access _access = Access::ReadWrite;
    std::string _problem;
    std::string _lastFlushFailure; // said once; cleared by the next flush that works
    // Drawn from one counter for every store, so a key that one store answered never matches another
    // and a version read from one store never matches another's.
    static inline std::atomic<std::uint64_t> _nextGeneration{1};
    std::uint64_t _generation = _nextGeneration++;
    std::uint64_t _version = _nextGeneration++;
};

} // namespace engine
