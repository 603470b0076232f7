// DesktopHostSettings: what the desktop host hands the game, read from a TOML file.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace prowl {

/// The defaults are those of a build without a store: the gold shop off (its packs would be
/// free gold), gift notices on, banners none.
struct DesktopHostSettings {
    std::string isShowShop = "0";
    std::string isShowNotice = "1";
    std::string isShowAD = "1";
    std::string isShowLog = "1";
    /// Banner picture addresses, handed over in this order.
    std::vector<std::string> bannerUrls;
    /// Whether the host's cue "100" may show one of the game's own adverts.
    bool houseAdverts = true;
    /// The least time between two of those adverts, and before the first, in seconds.
    double advertIntervalSeconds = 300;
};

/// Reads the settings at `path`. A missing file gives the defaults silently; a file that
/// does not parse is reported with its line and gives the defaults; a key of the wrong kind
/// or an unknown key is reported with its line and the rest is used. Reports are warnings
/// in the log.
DesktopHostSettings LoadDesktopHostSettings(const std::string& path);

/// "$XDG_CONFIG_HOME/prowl/host.toml", or "~/.config/prowl/host.toml" when XDG_CONFIG_HOME is
/// unset or relative; nothing when no home is known.
std::optional<std::string> DefaultHostSettingsPath();

}  // namespace prowl
