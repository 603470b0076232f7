// DesktopHostSettings: the TOML file's keys, its errors with their lines, and its default place.
#include "platform/DesktopHostSettings.h"

#include <cstdlib>
#include <filesystem>
#include <set>

#include <fmt/format.h>
#include <toml++/toml.h>

#include "engine/Log.h"

namespace prowl {
namespace fs = std::filesystem;
namespace {

struct Reader {
    const std::string& path;

    void Warn(const toml::node& node, std::string_view what) const {
        Debug::Warn(fmt::format("host settings: {} line {}: {}", path, node.source().begin.line, what));
    }

    // Switches are texts; a number or a boolean is taken as the text it reads as.
    void Switch(const toml::table& table, std::string_view key, std::string& out) const {
        const toml::node* node = table.get(key);
        if (!node) return;
        if (auto text = node->value_exact<std::string>()) out = *text;
        else if (auto number = node->value_exact<int64_t>()) out = std::to_string(*number);
        else if (auto flag = node->value_exact<bool>()) out = std::to_string(*flag ? 1 : 0);
        else Warn(*node, fmt::format("{} must be a text such as \"0\" or \"1\"; keeping \"{}\"", key, out));
    }

    void Urls(const toml::table& table, std::vector<std::string>& out) const {
        const toml::node* node = table.get("urls");
        if (!node) return;
        const toml::array* list = node->as_array();
        if (!list) {
            Warn(*node, "urls must be a list of texts");
            return;
        }
        for (const toml::node& item : *list) {
            auto url = item.value_exact<std::string>();
            // The game receives the addresses as one "|"-separated text.
            if (!url || url->find('|') != std::string::npos) Warn(item, "a banner address must be a text without \"|\"; skipped");
            else out.push_back(*url);
        }
    }

    void Adverts(const toml::table& table, DesktopHostSettings& s) const {
        if (const toml::node* node = table.get("house_adverts")) {
            if (auto on = node->value_exact<bool>()) s.houseAdverts = *on;
            else Warn(*node, "house_adverts must be true or false");
        }
        if (const toml::node* node = table.get("interval_seconds")) {
            auto seconds = node->value<double>();
            if (seconds && *seconds >= 0) s.advertIntervalSeconds = *seconds;
            else Warn(*node, "interval_seconds must be a number of seconds, 0 or more");
        }
    }

    // Every key the file may hold, by table; anything else is most likely a typing slip.
    void Unknown(const toml::table& table, std::string_view where, const std::set<std::string_view>& known) const {
        for (auto&& [key, node] : table)
            if (!known.count(key.str()))
                Warn(node, fmt::format("unknown key {}{}{}", where, where.empty() ? "" : ".", key.str()));
    }

    const toml::table* Section(const toml::table& root, std::string_view name) const {
        const toml::node* node = root.get(name);
        if (!node) return nullptr;
        if (!node->is_table()) Warn(*node, fmt::format("[{}] must be a table", name));
        return node->as_table();
    }
};

}  // namespace

DesktopHostSettings LoadDesktopHostSettings(const std::string& path) {
    DesktopHostSettings settings;
    std::error_code ec;
    if (!fs::exists(path, ec)) return settings;
    toml::table root;
    try {
        root = toml::parse_file(path);
    } catch (const toml::parse_error& e) {
        Debug::Warn(fmt::format("host settings: {} line {}: {}; using the defaults", path, e.source().begin.line,
                                e.description()));
        return DesktopHostSettings{};
    }
    const Reader read{path};
    read.Unknown(root, "", {"switches", "banners", "adverts"});
    if (const toml::table* switches = read.Section(root, "switches")) {
        read.Switch(*switches, "isShowShop", settings.isShowShop);
        read.Switch(*switches, "isShowNotice", settings.isShowNotice);
        read.Switch(*switches, "isShowAD", settings.isShowAD);
        read.Switch(*switches, "isShowLog", settings.isShowLog);
        read.Unknown(*switches, "switches", {"isShowShop", "isShowNotice", "isShowAD", "isShowLog"});
    }
    if (const toml::table* banners = read.Section(root, "banners")) {
        read.Urls(*banners, settings.bannerUrls);
        read.Unknown(*banners, "banners", {"urls"});
    }
    if (const toml::table* adverts = read.Section(root, "adverts")) {
        read.Adverts(*adverts, settings);
        read.Unknown(*adverts, "adverts", {"house_adverts", "interval_seconds"});
    }
    return settings;
}

std::optional<std::string> DefaultHostSettingsPath() {
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    fs::path base;
    if (configHome && fs::path(configHome).is_absolute()) base = configHome;
    else if (home && *home) base = fs::path(home) / ".config";
    else return std::nullopt;
    return (base / "prowl" / "host.toml").string();
}

}  // namespace prowl
