// TomlSettings: reading a settings file of TOML, each problem reported with its line.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include <toml++/toml.h>

namespace prowl {

/// One settings file being read. Its reports are warnings in the log, "WHAT: PATH line N: ...",
/// so a player finds the line to mend; a value that is reported is not used.
class TomlSettings {
public:
    /// `what` names the file in its reports ("host settings", "settings").
    TomlSettings(std::string what, std::string path) : what_(std::move(what)), path_(std::move(path)) {}

    /// The file's top table. None when the file does not exist (silently) or does not parse
    /// (reported with its line: the caller then keeps every default).
    std::optional<toml::table> Parse() const;

    void Warn(const toml::node& node, std::string_view problem) const;
    /// The table under `name`; null when there is none, or (reported) when it is not a table.
    const toml::table* Section(const toml::table& root, std::string_view name) const;
    /// Reports every key of `table` that is not `known`: most likely a typing slip.
    /// `where` is the table's name, empty for the top one.
    void Unknown(const toml::table& table, std::string_view where, const std::set<std::string_view>& known) const;

    /// A number from `low` to `high` under `key` into `out`; out of range or not a number is reported.
    void Number(const toml::table& table, std::string_view key, double low, double high, double& out) const;
    /// true or false under `key` into `out`; any other value is reported.
    void Flag(const toml::table& table, std::string_view key, bool& out) const;

private:
    std::string what_, path_;
};

/// "$XDG_CONFIG_HOME/prowl/FILE", or "~/.config/prowl/FILE" when XDG_CONFIG_HOME is unset or
/// relative; nothing when no home is known.
std::optional<std::string> UserConfigPath(std::string_view file);

}  // namespace prowl
