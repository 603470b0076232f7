// SqlitePreferences: open with damage recovery, cache load, and write-through.
#include "platform/SqlitePreferences.h"

#include <sqlite3.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>
#include <variant>

#include <fcntl.h>
#include <fmt/format.h>

#include "engine/Log.h"

namespace prowl {
namespace fs = std::filesystem;
namespace {

// Marks a database as ours, so another program's database at the path counts as damaged.
constexpr int ApplicationId = 0x50726F77;  // "Prow"
constexpr int SchemaVersion = 1;

// The value column has no declared type, so SQLite keeps integers and texts exactly as
// bound: a text "12" stays a text.
std::string CreateSchemaSql() {
    return fmt::format(
        "BEGIN;"
        "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
        "PRAGMA application_id = {};"
        "PRAGMA user_version = {};"
        "COMMIT;",
        ApplicationId, SchemaVersion);
}

enum class OpenStatus { Ok, Damaged, Unavailable };

OpenStatus Classify(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? OpenStatus::Damaged
                                                                 : OpenStatus::Unavailable;
}

// Runs one statement to its end, handing every row to onRow; returns the SQLite result code.
template <typename OnRow>
int Query(sqlite3* db, const char* sql, OnRow&& onRow) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        onRow(stmt);
        rc = SQLITE_OK;
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int QueryInt(sqlite3* db, const char* sql, int& out) {
    return Query(db, sql, [&](sqlite3_stmt* s) { out = sqlite3_column_int(s, 0); });
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)))
                : std::string();
}

void BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    // A null pointer would bind SQL NULL, so an empty text still gets a valid address.
    sqlite3_bind_text64(stmt, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                        SQLITE_UTF8);
}

enum class MoveResult { Moved, Exists, Failed };

// Renames without ever replacing an existing file.
MoveResult MoveNoReplace(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return MoveResult::Moved;
    if (errno == EEXIST) return MoveResult::Exists;
    if (errno != EINVAL && errno != ENOSYS) return MoveResult::Failed;
    // The file system cannot refuse to replace: check first, accepting the narrow race.
    std::error_code ec;
    if (fs::exists(to, ec)) return MoveResult::Exists;
    fs::rename(from, to, ec);
    return ec ? MoveResult::Failed : MoveResult::Moved;
}

// The keys of a grouped write, quoted, for log lines.
std::string Describe(std::span<const PrefsWrite> changes) {
    std::string keys;
    for (const PrefsWrite& change : changes) keys += fmt::format("{}\"{}\"", keys.empty() ? "" : ", ", change.key);
    return keys;
}

std::string FileStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &local);
    return text.data();
}

constexpr std::array<const char*, 3> SideFiles = {"-wal", "-shm", "-journal"};

// Renames the file and its journal files to a free "<path>.damaged-<stamp>[-n]".
// Returns the new name, or nothing when no free name could be taken.
std::optional<std::string> SetAside(const std::string& path) {
    const std::string base = path + ".damaged-" + FileStamp();
    for (int n = 1; n <= 100; ++n) {
        std::string aside = n == 1 ? base : fmt::format("{}-{}", base, n);
        std::error_code ec;
        bool sidesFree = true;
        for (const char* side : SideFiles) sidesFree = sidesFree && !fs::exists(aside + side, ec);
        if (!sidesFree) continue;
        MoveResult moved = MoveNoReplace(path, aside);
        if (moved == MoveResult::Exists) continue;
        if (moved == MoveResult::Failed) return std::nullopt;
        // A journal left beside the new store would be replayed into it, so it goes along.
        for (const char* side : SideFiles) {
            if (fs::exists(path + side, ec) && MoveNoReplace(path + side, aside + side) != MoveResult::Moved) {
                Debug::Warn(fmt::format("Preferences: could not move {}{} aside", path, side));
                return std::nullopt;
            }
        }
        return aside;
    }
    return std::nullopt;
}

}  // namespace

struct SqlitePreferences::Db {
    sqlite3* handle = nullptr;
    sqlite3_stmt* put = nullptr;
    sqlite3_stmt* remove = nullptr;

    ~Db() {
        sqlite3_finalize(put);
        sqlite3_finalize(remove);
        sqlite3_close_v2(handle);
    }

    // Runs one change: a put of an integer or text, or a remove. Returns the result code.
    int Run(const PrefsWrite& change) {
        sqlite3_stmt* stmt = std::holds_alternative<PrefsDeleted>(change.value) ? remove : put;
        BindText(stmt, 1, change.key);
        if (const auto* number = std::get_if<std::int32_t>(&change.value)) sqlite3_bind_int(stmt, 2, *number);
        else if (const auto* text = std::get_if<std::string_view>(&change.value)) BindText(stmt, 2, *text);
        const int rc = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }

    // Commits the changes in one transaction; on failure none of them is kept in the file.
    int Commit(std::span<const PrefsWrite> changes) {
        int rc = sqlite3_exec(handle, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (size_t i = 0; rc == SQLITE_OK && i < changes.size(); ++i) rc = Run(changes[i]);
        if (rc == SQLITE_OK) rc = sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK && !sqlite3_get_autocommit(handle))
            sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
        return rc;
    }
};

struct SqlitePreferences::OpenResult {
    OpenStatus status;
    std::string reason;
};

SqlitePreferences::SqlitePreferences(std::string path) : path_(std::move(path)) {
    OpenResult result = Open();
    if (result.status == OpenStatus::Damaged) {
        db_.reset();
        std::error_code ec;
        std::optional<std::string> aside;
        if (path_ != ":memory:" && fs::is_regular_file(path_, ec)) aside = SetAside(path_);
        if (aside) {
            damagedCopy_ = *aside;
            Debug::Warn(fmt::format(
                "Preferences: {} is damaged ({}); set aside as {}, starting a new empty store",
                path_, result.reason, damagedCopy_));
            result = Open();
        } else {
            result.reason += ", and it could not be set aside";
        }
    }
    if (result.status != OpenStatus::Ok) {
        db_.reset();
        cache_ = MemoryPreferences();
        Debug::Warn(fmt::format(
            "Preferences: cannot use {} ({}); running from memory, progress will not be kept",
            path_, result.reason));
    }
}

SqlitePreferences::~SqlitePreferences() = default;

SqlitePreferences::OpenResult SqlitePreferences::Open() {
    db_ = std::make_unique<Db>();
    cache_ = MemoryPreferences();
    sqlite3*& db = db_->handle;
    int rc = sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto fail = [&](int code) {
        return OpenResult{Classify(code), db ? sqlite3_errmsg(db) : sqlite3_errstr(code)};
    };
    if (rc != SQLITE_OK) return fail(rc);
    // A second copy of the game may hold the file for a moment.
    sqlite3_busy_timeout(db, 2000);

    std::string check;
    rc = Query(db, "PRAGMA quick_check", [&](sqlite3_stmt* s) {
        if (check.empty()) check = ColumnText(s, 0);
    });
    if (rc != SQLITE_OK) return fail(rc);
    if (check != "ok") return {OpenStatus::Damaged, "integrity check: " + check};

    int applicationId = 0, version = 0, objects = 0;
    if ((rc = QueryInt(db, "PRAGMA application_id", applicationId)) != SQLITE_OK ||
        (rc = QueryInt(db, "PRAGMA user_version", version)) != SQLITE_OK ||
        (rc = QueryInt(db, "SELECT count(*) FROM sqlite_schema", objects)) != SQLITE_OK)
        return fail(rc);
    const bool fresh = applicationId == 0 && version == 0 && objects == 0;
    if (!fresh) {
        std::string columns;
        rc = Query(db, "SELECT name FROM pragma_table_info('prefs')",
                   [&](sqlite3_stmt* s) { columns += ColumnText(s, 0) + ' '; });
        if (rc != SQLITE_OK) return fail(rc);
        if (applicationId != ApplicationId || version != SchemaVersion || columns != "key value ")
            return {OpenStatus::Damaged, "not a preferences database"};
    }

    if ((rc = sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr)) != SQLITE_OK ||
        (rc = sqlite3_exec(db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr)) != SQLITE_OK)
        return fail(rc);
    if (fresh && (rc = sqlite3_exec(db, CreateSchemaSql().c_str(), nullptr, nullptr, nullptr)) != SQLITE_OK)
        return fail(rc);

    int skipped = 0;
    rc = Query(db, "SELECT key, value FROM prefs", [&](sqlite3_stmt* s) {
        const int type = sqlite3_column_type(s, 1);
        const sqlite3_int64 number = sqlite3_column_int64(s, 1);
        if (type == SQLITE_TEXT)
            cache_.Put(ColumnText(s, 0), ColumnText(s, 1));
        else if (type == SQLITE_INTEGER && number >= std::numeric_limits<std::int32_t>::min() &&
                 number <= std::numeric_limits<std::int32_t>::max())
            cache_.Put(ColumnText(s, 0), static_cast<std::int32_t>(number));
        else
            ++skipped;
    });
    if (rc != SQLITE_OK) return fail(rc);
    // Such rows stay in the file untouched until the game writes those keys again.
    if (skipped > 0)
        Debug::Warn(fmt::format("Preferences: {} has {} values of no known kind; they read as missing",
                                path_, skipped));

    const char* put = "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                      "ON CONFLICT (key) DO UPDATE SET value = excluded.value";
    if ((rc = sqlite3_prepare_v3(db, put, -1, SQLITE_PREPARE_PERSISTENT, &db_->put, nullptr)) != SQLITE_OK ||
        (rc = sqlite3_prepare_v3(db, "DELETE FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT,
                                 &db_->remove, nullptr)) != SQLITE_OK)
        return fail(rc);
    return {OpenStatus::Ok, {}};
}

void SqlitePreferences::SetInt(std::string_view key, std::int32_t value) {
    const PrefsWrite change{key, value};
    Write({&change, 1});
}

void SqlitePreferences::SetString(std::string_view key, std::string_view value) {
    const PrefsWrite change{key, value};
    Write({&change, 1});
}

void SqlitePreferences::DeleteKey(std::string_view key) {
    const PrefsWrite change{key, Prefs::Deleted};
    Write({&change, 1});
}

void SqlitePreferences::Write(std::span<const PrefsWrite> changes) {
    cache_.Write(changes);
    if (!db_) return;
    if (db_->Commit(changes) != SQLITE_OK)
        Debug::Warn(fmt::format("Preferences: could not save {} in {} ({}); the change lasts only this run",
                                Describe(changes), path_, sqlite3_errmsg(db_->handle)));
}

std::optional<std::string> DefaultPreferencesPath() {
    fs::path base;
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (dataHome && fs::path(dataHome).is_absolute()) {
        base = dataHome;
    } else if (home && *home) {
        base = fs::path(home) / ".local" / "share";
    } else {
        Debug::Warn("Preferences: no XDG_DATA_HOME or HOME, so no place to keep progress");
        return std::nullopt;
    }
    const fs::path dir = base / "prowl";
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        Debug::Warn(fmt::format("Preferences: cannot make {} ({})", dir.string(), ec.message()));
        return std::nullopt;
    }
    return (dir / "prefs.sqlite3").string();
}

}  // namespace prowl
