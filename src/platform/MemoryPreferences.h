// MemoryPreferences: the preferences store kept in memory only (tests, --fresh, and the cache of the file store).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "platform/Preferences.h"

namespace prowl {

/// One stored value: the kind is the alternative held.
using PreferenceValue = std::variant<std::int32_t, std::string>;

class MemoryPreferences final : public PreferencesStore {
public:
    int GetInt(std::string_view key) override;
    void SetInt(std::string_view key, std::int32_t value) override;
    std::string GetString(std::string_view key) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) override;
    void DeleteKey(std::string_view key) override;
    void Write(std::span<const PrefsWrite> changes) override;

    /// Puts a value of either kind, as a stored row is loaded.
    void Put(std::string key, PreferenceValue value);
    std::size_t Size() const { return values_.size(); }

private:
    // Transparent hashing lets string_view keys look up without building a std::string.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    std::unordered_map<std::string, PreferenceValue, KeyHash, std::equal_to<>> values_;
};

}  // namespace prowl
