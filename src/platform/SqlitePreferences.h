// SqlitePreferences: the preferences store kept in an SQLite file, and the default file location.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/MemoryPreferences.h"
#include "platform/Preferences.h"

namespace prowl {

class OwnerLock;

/// Keys and values in one SQLite table. Reads are served from a cache loaded at open;
/// each write, or group of writes, goes through at once and is committed in one
/// transaction (WAL journal, full sync) before it returns, so a crash or a kill right
/// after a write keeps it, and a kill during a group keeps all of it or none.
///
/// One running game owns a save: a lock on "<path>.lock" taken at open and held for the
/// store's life. Opening never fails, and whatever keeps changes from the file is logged
/// and shown by Status:
/// - another store owns the file: its progress is read, changes stay in memory (OtherGame);
/// - the file or its folder cannot be written: it is read as it is, changes stay in memory
///   (ReadOnly);
/// - a damaged file (not an SQLite file, corrupt, or another schema) is renamed aside to
///   "<path>.damaged-<timestamp>" and a new empty store is made at the path;
/// - anything but a regular file, or a path that cannot be opened at all, leaves the store
///   working from memory (Unusable), with nothing created beside it.
/// A commit that fails (a full disk) keeps its changes pending: they go again with the next
/// write and with RetryUnsaved, and Status counts them until they are in.
class SqlitePreferences final : public PreferencesStore {
public:
    /// Opens or creates the store at `path`; ":memory:" keeps it in memory.
    explicit SqlitePreferences(std::string path);
    /// Tries the pending changes a last time; logs what is lost when that fails.
    ~SqlitePreferences() override;
    SqlitePreferences(const SqlitePreferences&) = delete;
    SqlitePreferences& operator=(const SqlitePreferences&) = delete;

    int GetInt(std::string_view key) override { return cache_.GetInt(key); }
    void SetInt(std::string_view key, std::int32_t value) override;
    std::string GetString(std::string_view key) override { return cache_.GetString(key); }
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) override { return cache_.HasKey(key); }
    void DeleteKey(std::string_view key) override;
    void Write(std::span<const PrefsWrite> changes) override;
    SaveStatus Status() const override { return {problem_, unsaved_.size()}; }
    void RetryUnsaved() override;

    const std::string& Path() const { return path_; }
    /// True when this store owns a file and commits its writes to it; false for ":memory:",
    /// a save it only reads, or one it could not use: writes then last only for this run.
    bool Persistent() const override { return db_ != nullptr && path_ != ":memory:"; }
    /// Where a damaged file found at open was set aside; empty when none was.
    const std::string& DamagedCopy() const { return damagedCopy_; }

private:
    struct Db;
    struct OpenResult;
    enum class Access { Owner, ReadOnly, Immutable };

    OpenResult Open(Access access);
    void OpenAsOwner();
    bool LoadReadOnly(bool allowImmutable, std::string& reason);
    void RunReadOnly(SaveStatus::Problem problem, const std::string& reason);
    void RunFromMemory(const std::string& reason);
    bool CommitUnsaved();

    std::string path_;
    std::string damagedCopy_;
    std::unique_ptr<OwnerLock> lock_;
    std::unique_ptr<Db> db_;
    MemoryPreferences cache_;
    SaveStatus::Problem problem_ = SaveStatus::Problem::None;
    /// Changes not in the file yet, by key (the latest of each); nothing is a removal.
    std::map<std::string, std::optional<PreferenceValue>, std::less<>> unsaved_;
    bool failing_ = false;
};

/// "$XDG_DATA_HOME/prowl/prefs.sqlite3", or "~/.local/share/prowl/prefs.sqlite3" when
/// XDG_DATA_HOME is unset or relative. Creates the directory. Nothing (and a warning)
/// when no home is known or the directory cannot be made.
std::optional<std::string> DefaultPreferencesPath();

}  // namespace prowl
