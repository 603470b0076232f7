// DesktopHostSettings: the TOML file's keys, its errors with their lines, and its default place.
#include "platform/DesktopHostSettings.h"

#include <fmt/format.h>

#include "platform/TomlSettings.h"

namespace prowl {
namespace {

// Lays the host's TOML file over the default settings, one section at a time.
// LoadDesktopHostSettings starts from the defaults and returns them unchanged when Parse gives
// nothing; otherwise it passes each section it finds to Reader. Reader's methods write straight
// into the settings, and only when a value is usable, so a missing or bad key leaves its default
// standing. Bad values are warned about with the node they came from.
struct Reader {
    const TomlSettings& file;

    // Switches are texts; a number or a boolean is taken as the text it reads as.
    void Switch(const toml::table& table, std::string_view key, std::string& out) const {
        const toml::node* node = table.get(key);
        if (!node) return;
        // value_exact does not convert between kinds, so each kind is tried by itself: "1", 1 and
        // true all become "1", while 0.5 matches none and is warned about.
        if (auto text = node->value_exact<std::string>()) out = *text;
        else if (auto number = node->value_exact<int64_t>()) out = std::to_string(*number);
        else if (auto flag = node->value_exact<bool>()) out = std::to_string(*flag ? 1 : 0);
        else file.Warn(*node, fmt::format("{} must be a text such as \"0\" or \"1\"; keeping \"{}\"", key, out));
    }

    void Urls(const toml::table& table, std::vector<std::string>& out) const {
        const toml::node* node = table.get("urls");
        if (!node) return;
        const toml::array* list = node->as_array();
        if (!list) {
            file.Warn(*node, "urls must be a list of texts");
            return;
        }
        // Good addresses are appended in file order, and a bad one costs only itself.
        for (const toml::node& item : *list) {
            auto url = item.value_exact<std::string>();
            // The game receives the addresses as one "|"-separated text.
            if (!url || url->find('|') != std::string::npos) file.Warn(item, "a banner address must be a text without \"|\"; skipped");
            else out.push_back(*url);
        }
    }

    void Adverts(const toml::table& table, DesktopHostSettings& s) const {
        file.Flag(table, "house_adverts", s.houseAdverts);
        if (const toml::node* node = table.get("interval_seconds")) {
            // Unlike value_exact, value<double> also takes a whole number, so 300 and 300.0 read
            // alike. A value of -5 is warned about and the default stays; 0 is allowed and means
            // no least time between adverts.
            auto seconds = node->value<double>();
            if (seconds && *seconds >= 0) s.advertIntervalSeconds = *seconds;
            else file.Warn(*node, "interval_seconds must be a number of seconds, 0 or more");
        }
    }
};

}  // namespace

DesktopHostSettings LoadDesktopHostSettings(const std::string& path) {
    DesktopHostSettings settings;
    const TomlSettings file("host settings", path);
    std::optional<toml::table> root = file.Parse();
    if (!root) return settings;
    const Reader read{file};
    // Each Unknown call names the keys its table is read for, so a new key must be added to the
    // list as well as to the reading code.
    file.Unknown(*root, "", {"switches", "banners", "adverts"});
    if (const toml::table* switches = file.Section(*root, "switches")) {
        read.Switch(*switches, "isShowShop", settings.isShowShop);
        read.Switch(*switches, "isShowNotice", settings.isShowNotice);
        read.Switch(*switches, "isShowAD", settings.isShowAD);
        read.Switch(*switches, "isShowLog", settings.isShowLog);
        file.Unknown(*switches, "switches", {"isShowShop", "isShowNotice", "isShowAD", "isShowLog"});
    }
    if (const toml::table* banners = file.Section(*root, "banners")) {
        read.Urls(*banners, settings.bannerUrls);
        file.Unknown(*banners, "banners", {"urls"});
    }
    if (const toml::table* adverts = file.Section(*root, "adverts")) {
        read.Adverts(*adverts, settings);
        file.Unknown(*adverts, "adverts", {"house_adverts", "interval_seconds"});
    }
    return settings;
}

std::optional<std::string> DefaultHostSettingsPath() { return UserConfigPath("host.toml"); }

}  // namespace prowl
