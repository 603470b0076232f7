// The preferences store interface and the process-wide Prefs facade that gameplay calls.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace prowl {

/// Stands for the removal of a key in a grouped write: `{"SignNum", Prefs::Deleted}`.
struct PrefsDeleted {};

/// One change of a grouped write: the key and its new integer, text or removal.
/// The key and text are only viewed, for the length of the call.
struct PrefsWrite {
    std::string_view key;
    std::variant<std::int32_t, std::string_view, PrefsDeleted> value;
};

/// a + b held to the 32-bit range, for sums of stored integers (balances never wrap).
std::int32_t SaturatedSum(std::int64_t a, std::int64_t b);

/// Whether what the game writes is kept, for the notice the game shows while it is not.
struct SaveStatus {
    enum class Problem {
        None,        ///< every change is committed as it is made
        OtherGame,   ///< another running game owns the file: its progress is shown, changes stay in memory
        ReadOnly,    ///< the file or its folder cannot be written: its progress is shown, changes stay in memory
        Unusable,    ///< the file cannot be used at all: the game runs from memory
    };
    Problem problem = Problem::None;
    /// Changes made but not committed yet (a full or failing disk); they are retried.
    std::size_t unsaved = 0;
};

/// The line the game shows while changes are not being kept; empty while all is saved.
std::string SaveNotice(const SaveStatus& status);

/// A flat namespace of string keys, each holding either a 32-bit integer or a text.
///
/// A key holds one kind at a time: writing an integer to a text key (or a text to an
/// integer key) replaces the old value and its kind. Reading a key as the kind it does not
/// hold gives the missing-key default, exactly as if the key were absent: 0 for integers,
/// the empty text for texts. HasKey is true for a key of either kind.
///
/// Stores are used from the main thread only.
class PreferencesStore {
public:
    virtual ~PreferencesStore() = default;

    virtual int GetInt(std::string_view key) = 0;
    virtual void SetInt(std::string_view key, std::int32_t value) = 0;
    virtual std::string GetString(std::string_view key) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) = 0;
    /// Removes the key of either kind; deleting a missing key does nothing.
    virtual void DeleteKey(std::string_view key) = 0;
    /// Writes outlive the process (the player's save), so test content gives nothing into it.
    virtual bool Persistent() const { return false; }
    /// Makes every change, in order, as one: a file store commits them in one transaction,
    /// so a crash keeps all of them or none.
    virtual void Write(std::span<const PrefsWrite> changes) = 0;

    virtual SaveStatus Status() const { return {}; }
    /// Tries once more to commit changes that could not be; cheap when there are none.
    virtual void RetryUnsaved() {}
};

/// The store the whole game reads and writes: `Prefs::GetInt("GameCredits")`.
/// Until a store is installed it is an empty in-memory store.
///
/// A step that changes several keys writes them together, so no crash leaves half of it:
///     Prefs::Write({{"GameCredits", SaturatedSum(gold, pay)}, {"PlayerLevel", 0}, {"PlayerExp", 0}});
class Prefs {
public:
    static constexpr PrefsDeleted Deleted{};

    static int GetInt(std::string_view key) { return Store().GetInt(key); }
    static void SetInt(std::string_view key, std::int32_t value) { Store().SetInt(key, value); }
    static std::string GetString(std::string_view key) { return Store().GetString(key); }
    static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void Write(std::initializer_list<PrefsWrite> changes) { Store().Write({changes.begin(), changes.size()}); }

    /// Replaces the installed store; a null store installs a fresh empty in-memory one.
    static void Install(std::unique_ptr<PreferencesStore> store);
    static PreferencesStore& Store();
};

}  // namespace prowl
