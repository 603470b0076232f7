// TomlSettings: the parse, the reports with their lines, and the user's configuration folder.
#include "platform/TomlSettings.h"

#include <cstdlib>
#include <filesystem>

#include <fmt/format.h>

#include "engine/Log.h"

namespace prowl {
namespace fs = std::filesystem;

// Reads a TOML settings file on top of defaults the caller already holds. Parse yields the top
// table, Section picks a sub-table from it, and Number and Flag overwrite their output only with
// an acceptable value, so a missing or rejected key leaves the default standing. Problems are
// logged with the line toml++ recorded for the node, and reading goes on.
std::optional<toml::table> TomlSettings::Parse() const {
    std::error_code ec;
    if (!fs::exists(path_, ec)) return std::nullopt;
    try {
        return toml::parse_file(path_);
    } catch (const toml::parse_error& e) {
        Debug::Warn(fmt::format("{}: {} line {}: {}; using the defaults", what_, path_, e.source().begin.line,
                                e.description()));
        return std::nullopt;
    }
}

void TomlSettings::Warn(const toml::node& node, std::string_view problem) const {
    Debug::Warn(fmt::format("{}: {} line {}: {}", what_, path_, node.source().begin.line, problem));
}

const toml::table* TomlSettings::Section(const toml::table& root, std::string_view name) const {
    const toml::node* node = root.get(name);
    if (!node) return nullptr;
    // No return here: as_table below gives null for a node of another type, so callers see the
    // same result as for a missing section.
    if (!node->is_table()) Warn(*node, fmt::format("[{}] must be a table", name));
    return node->as_table();
}

void TomlSettings::Unknown(const toml::table& table, std::string_view where, const std::set<std::string_view>& known) const {
    for (auto&& [key, node] : table)
        if (!known.count(key.str())) Warn(node, fmt::format("unknown key {}{}{}", where, where.empty() ? "" : ".", key.str()));
}

void TomlSettings::Number(const toml::table& table, std::string_view key, double low, double high, double& out) const {
    const toml::node* node = table.get(key);
    if (!node) return;
    // value<double> also takes a TOML integer, so 1 works like 1.0. NaN fails both comparisons
    // below and is reported.
    auto value = node->value<double>();
    if (value && *value >= low && *value <= high) out = *value;
    else Warn(*node, fmt::format("{} must be a number from {} to {}", key, low, high));
}

void TomlSettings::Flag(const toml::table& table, std::string_view key, bool& out) const {
    const toml::node* node = table.get(key);
    if (!node) return;
    // value_exact converts nothing, so 1 is reported and not read as true.
    if (auto on = node->value_exact<bool>()) out = *on;
    else Warn(*node, fmt::format("{} must be true or false", key));
}

std::optional<std::string> UserConfigPath(std::string_view file) {
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    fs::path base;
    // An empty XDG_CONFIG_HOME is not absolute, so it falls through to HOME.
    if (configHome && fs::path(configHome).is_absolute()) base = configHome;
    else if (home && *home) base = fs::path(home) / ".config";
    else return std::nullopt;
    return (base / "prowl" / file).string();
}

}  // namespace prowl
