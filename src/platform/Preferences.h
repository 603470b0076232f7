// The preferences store interface and the process-wide Prefs facade that gameplay calls.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace prowl {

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
};

/// The store the whole game reads and writes: `Prefs::GetInt("GameCredits")`.
/// Until a store is installed it is an empty in-memory store.
class Prefs {
public:
    static int GetInt(std::string_view key) { return Store().GetInt(key); }
    static void SetInt(std::string_view key, std::int32_t value) { Store().SetInt(key, value); }
    static std::string GetString(std::string_view key) { return Store().GetString(key); }
    static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }

    /// Replaces the installed store; a null store installs a fresh empty in-memory one.
    static void Install(std::unique_ptr<PreferencesStore> store);
    static PreferencesStore& Store();
};

}  // namespace prowl
