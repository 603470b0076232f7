// SqlitePreferences: the preferences store kept in an SQLite file, and the default file location.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/MemoryPreferences.h"
#include "platform/Preferences.h"

namespace prowl {

/// Keys and values in one SQLite table. Reads are served from a cache loaded at open;
/// each write, or group of writes, goes through at once and is committed in one
/// transaction (WAL journal, full sync) before it returns, so a crash or a kill right
/// after a write keeps it, and a kill during a group keeps all of it or none.
///
/// Opening never fails: a file that is damaged (not a database, corrupt, or another
/// schema) is renamed aside to "<path>.damaged-<timestamp>" and a new empty store is made
/// at the path; a path that cannot be opened at all (a directory, no permission) leaves
/// the store working from memory for this run. Both are logged as warnings.
class SqlitePreferences final : public PreferencesStore {
public:
    /// Opens or creates the store at `path`; ":memory:" keeps it in memory.
    explicit SqlitePreferences(std::string path);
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

    const std::string& Path() const { return path_; }
    /// False when the path could not be opened or is ":memory:": writes last only for this run.
    bool Persistent() const override { return db_ != nullptr && path_ != ":memory:"; }
    /// Where a damaged file found at open was set aside; empty when none was.
    const std::string& DamagedCopy() const { return damagedCopy_; }

private:
    struct Db;
    struct OpenResult;

    OpenResult Open();

    std::string path_;
    std::string damagedCopy_;
    std::unique_ptr<Db> db_;
    MemoryPreferences cache_;
};

/// "$XDG_DATA_HOME/prowl/prefs.sqlite3", or "~/.local/share/prowl/prefs.sqlite3" when
/// XDG_DATA_HOME is unset or relative. Creates the directory. Nothing (and a warning)
/// when no home is known or the directory cannot be made.
std::optional<std::string> DefaultPreferencesPath();

}  // namespace prowl
