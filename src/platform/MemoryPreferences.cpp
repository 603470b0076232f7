// MemoryPreferences: a hash map of keys to integer-or-text values.
#include "platform/MemoryPreferences.h"

namespace prowl {

// Keeps every value in one hash map as a variant, so writing the other kind to a key replaces both
// value and kind. The getters look up without inserting, and get_if gives null for the other kind,
// which then reads like a missing key. Write passes each change on to SetInt, SetString or
// DeleteKey.
int MemoryPreferences::GetInt(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return 0;
    const auto* value = std::get_if<std::int32_t>(&it->second);
    return value ? *value : 0;
}

void MemoryPreferences::SetInt(std::string_view key, std::int32_t value) {
    auto it = values_.find(key);
    // The lookup comes first so that a std::string key is built only for a new entry.
    if (it == values_.end()) values_.emplace(std::string(key), value);
    else it->second = value;
}

std::string MemoryPreferences::GetString(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return {};
    const auto* value = std::get_if<std::string>(&it->second);
    return value ? *value : std::string();
}

void MemoryPreferences::SetString(std::string_view key, std::string_view value) {
    auto it = values_.find(key);
    if (it == values_.end()) values_.emplace(std::string(key), std::string(value));
    else it->second = std::string(value);
}

bool MemoryPreferences::HasKey(std::string_view key) { return values_.find(key) != values_.end(); }

void MemoryPreferences::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

void MemoryPreferences::Write(std::span<const PrefsWrite> changes) {
    // Changes apply in order, so setting a key to 1 and then deleting it in one group leaves it
    // missing.
    for (const PrefsWrite& change : changes) {
        if (const auto* number = std::get_if<std::int32_t>(&change.value)) SetInt(change.key, *number);
        else if (const auto* text = std::get_if<std::string_view>(&change.value)) SetString(change.key, *text);
        else DeleteKey(change.key);
    }
}

void MemoryPreferences::Put(std::string key, PreferenceValue value) {
    values_.insert_or_assign(std::move(key), std::move(value));
}

}  // namespace prowl
