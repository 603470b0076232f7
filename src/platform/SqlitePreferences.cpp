// SqlitePreferences: open as owner or reader with damage recovery, cache load, grouped write-through, pending changes.
#include "platform/SqlitePreferences.h"

#include <sqlite3.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <system_error>
#include <variant>
#include <vector>

#include <fmt/format.h>

#include "engine/Log.h"
#include "platform/SaveFile.h"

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

// "file:" URI of a path for a read-only open; every byte but plain ones is escaped, so no
// character of the path can add a query parameter.
std::string ReadOnlyUri(const std::string& path, bool immutable) {
    std::string uri = "file:";
    for (unsigned char c : path) {
        const bool plain = std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~';
        uri += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    // immutable: nobody can write the folder, so no journal needs to be read or made.
    return uri + (immutable ? "?mode=ro&immutable=1" : "?mode=ro");
}

// The keys of changes, quoted, for log lines.
template <typename Changes>
std::string KeysOf(const Changes& changes) {
    std::string keys;
    for (const auto& change : changes) keys += fmt::format("{}\"{}\"", keys.empty() ? "" : ", ", change.first);
    return keys;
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
    if (path_ == ":memory:") {
        OpenAsOwner();
        return;
    }
    const PathKind kind = KindOfPath(path_);
    if (kind == PathKind::Other) {
        RunFromMemory("not a regular file");
        return;
    }
    lock_ = std::make_unique<OwnerLock>(path_);
    std::string reason;
    switch (lock_->Claim()) {
    case OwnerLock::Result::Owned: OpenAsOwner(); break;
    case OwnerLock::Result::HeldByOther:
        // Never set aside or written: the owner may be making the file this very moment.
        if (kind == PathKind::Regular && !LoadReadOnly(false, reason))
            Debug::Warn(fmt::format("Preferences: cannot read {} ({})", path_, reason));
        RunReadOnly(SaveStatus::Problem::OtherGame, "another running copy of the game uses it");
        break;
    case OwnerLock::Result::CannotCreate:
        if (kind == PathKind::Regular && LoadReadOnly(true, reason)) RunReadOnly(SaveStatus::Problem::ReadOnly, lock_->Reason());
        else RunFromMemory(kind == PathKind::Missing ? lock_->Reason() : reason);
        break;
    }
}

SqlitePreferences::~SqlitePreferences() {
    if (unsaved_.empty() || !db_ || CommitUnsaved()) return;
    Debug::Error(fmt::format("Preferences: {} changes could not be saved to {} and are lost: {}", unsaved_.size(),
                             path_, KeysOf(unsaved_)));
}

void SqlitePreferences::OpenAsOwner() {
    OpenResult result = path_ == ":memory:" || HasSqliteHeader(path_)
                            ? Open(Access::Owner)
                            : OpenResult{OpenStatus::Damaged, "not an SQLite file"};
    if (result.status == OpenStatus::Damaged) {
        db_.reset();
        std::optional<std::string> aside;
        if (path_ != ":memory:" && KindOfPath(path_) == PathKind::Regular) aside = SetAside(path_);
        if (aside) {
            damagedCopy_ = *aside;
            Debug::Warn(fmt::format(
                "Preferences: {} is damaged ({}); set aside as {}, starting a new empty store",
                path_, result.reason, damagedCopy_));
            result = Open(Access::Owner);
        } else {
            result.reason += ", and it could not be set aside";
        }
    }
    if (result.status == OpenStatus::Ok) return;
    // A file that opens but cannot be written (its folder or itself read-only) is still read.
    std::string reason;
    if (result.status == OpenStatus::Unavailable && path_ != ":memory:" && KindOfPath(path_) == PathKind::Regular &&
        LoadReadOnly(true, reason)) {
        RunReadOnly(SaveStatus::Problem::ReadOnly, result.reason);
        return;
    }
    RunFromMemory(result.reason);
}

bool SqlitePreferences::LoadReadOnly(bool allowImmutable, std::string& reason) {
    OpenResult result = Open(Access::ReadOnly);
    if (result.status == OpenStatus::Unavailable && allowImmutable) result = Open(Access::Immutable);
    // The cache keeps what was read; nothing is written through a reader.
    db_.reset();
    if (result.status == OpenStatus::Ok) return true;
    cache_ = MemoryPreferences();
    reason = result.reason;
    return false;
}

void SqlitePreferences::RunReadOnly(SaveStatus::Problem problem, const std::string& reason) {
    problem_ = problem;
    db_.reset();
    Debug::Warn(fmt::format(
        "Preferences: {} cannot be written ({}); showing its progress, changes of this run will not be kept", path_,
        reason));
}

void SqlitePreferences::RunFromMemory(const std::string& reason) {
    problem_ = SaveStatus::Problem::Unusable;
    db_.reset();
    cache_ = MemoryPreferences();
    Debug::Warn(fmt::format("Preferences: cannot use {} ({}); running from memory, progress will not be kept", path_,
                            reason));
}

SqlitePreferences::OpenResult SqlitePreferences::Open(Access access) {
    db_ = std::make_unique<Db>();
    cache_ = MemoryPreferences();
    sqlite3*& db = db_->handle;
    const bool owner = access == Access::Owner;
    const std::string name = owner ? path_ : ReadOnlyUri(path_, access == Access::Immutable);
    const int flags = owner ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    auto fail = [&](int code) {
        return OpenResult{Classify(code), db ? sqlite3_errmsg(db) : sqlite3_errstr(code)};
    };
    if (rc != SQLITE_OK) return fail(rc);
    // SQLite quietly opens a file it may not write for reading only.
    if (owner && sqlite3_db_readonly(db, "main") == 1) return {OpenStatus::Unavailable, "the file is read-only"};
    // The owner's own commits never wait; a reader may meet a checkpoint for a moment.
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

    if (owner) {
        if ((rc = sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr)) != SQLITE_OK ||
            (rc = sqlite3_exec(db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr)) != SQLITE_OK)
            return fail(rc);
        if (fresh && (rc = sqlite3_exec(db, CreateSchemaSql().c_str(), nullptr, nullptr, nullptr)) != SQLITE_OK)
            return fail(rc);
    } else if (fresh) {
        return {OpenStatus::Ok, {}};  // an empty file being made by its owner: nothing to read yet
    }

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
    if (!owner) return {OpenStatus::Ok, {}};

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
    for (const PrefsWrite& change : changes) {
        std::optional<PreferenceValue> value;
        if (const auto* number = std::get_if<std::int32_t>(&change.value)) value = *number;
        else if (const auto* text = std::get_if<std::string_view>(&change.value)) value = std::string(*text);
        unsaved_.insert_or_assign(std::string(change.key), std::move(value));
    }
    CommitUnsaved();
}

void SqlitePreferences::RetryUnsaved() {
    if (db_ && !unsaved_.empty()) CommitUnsaved();
}

bool SqlitePreferences::CommitUnsaved() {
    // Earlier changes that failed go with this one, so the file only ever holds whole steps.
    std::vector<PrefsWrite> changes;
    changes.reserve(unsaved_.size());
    for (const auto& [key, value] : unsaved_) {
        if (!value) changes.push_back({key, Prefs::Deleted});
        else if (const auto* number = std::get_if<std::int32_t>(&*value)) changes.push_back({key, *number});
        else changes.push_back({key, std::get<std::string>(*value)});
    }
    if (db_->Commit(changes) == SQLITE_OK) {
        if (failing_) Debug::Log(fmt::format("Preferences: the unsaved changes are now saved in {}", path_));
        failing_ = false;
        unsaved_.clear();
        return true;
    }
    if (!failing_)
        Debug::Warn(fmt::format("Preferences: could not save {} in {} ({}); keeping the changes and trying again",
                                KeysOf(unsaved_), path_, sqlite3_errmsg(db_->handle)));
    failing_ = true;
    return false;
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
