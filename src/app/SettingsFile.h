// SettingsFile: the player's settings file (settings.toml) read into PlayerSettings.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/PlayerSettings.h"

namespace prowl {

/// Reads the settings at `path` over the defaults. A missing file gives the defaults
/// silently; a file that does not parse is reported with its line and gives the defaults; a
/// value of the wrong kind or out of range, and an unknown key, are reported with their line
/// and the rest is used. Reports are warnings in the log.
PlayerSettings LoadPlayerSettings(const std::string& path);

/// "$XDG_CONFIG_HOME/prowl/settings.toml", or "~/.config/prowl/settings.toml"; nothing when
/// no home is known.
std::optional<std::string> DefaultPlayerSettingsPath();

struct Options;

/// The settings a run plays with: the file `--settings` names, else the player's own (but
/// for a scenario, which reads no file it is not given, so a player's settings never change
/// what a test sees), then the command line over it (`--lang`, `--fullscreen`).
PlayerSettings RunSettings(const Options& options);

/// Two or three lower-case letters ("zh", "en"): a language's catalog is found by its code,
/// so nothing else may name a file.
bool IsLanguageCode(std::string_view code);

/// A plain address (name@domain, no spaces, quotes or URL delimiters), so it goes into a mail
/// link as it stands.
bool IsMailAddress(std::string_view address);

}  // namespace prowl
