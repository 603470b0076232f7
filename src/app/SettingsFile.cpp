// SettingsFile: the keys of settings.toml, their checks, and the file's default place.
#include "app/SettingsFile.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/CommandLine.h"
#include "platform/TomlSettings.h"

namespace prowl {
namespace {

// Builds a run's settings in layers: the defaults, then a TOML file, then the command line. Text
// reads one string key and writes it over the default only when it is a string and passes the
// given check, here one of the two predicates below. RunSettings picks the file, if there is one,
// lets LoadPlayerSettings read it and puts the options on top, so the order of its steps decides
// who wins.
void Text(const TomlSettings& file, const toml::table& table, std::string_view key, bool (*valid)(std::string_view),
          std::string_view expected, std::string& out) {
    const toml::node* node = table.get(key);
    if (!node) return;
    // Exact means no conversion: language = 5 yields nothing and is warned about, instead of
    // turning into a text.
    auto text = node->value_exact<std::string>();
    if (text && valid(*text)) out = *text;
    else file.Warn(*node, fmt::format("{} must be {}; keeping \"{}\"", key, expected, out));
}

}  // namespace

bool IsLanguageCode(std::string_view code) {
    return code.size() >= 2 && code.size() <= 3 && std::all_of(code.begin(), code.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

bool IsMailAddress(std::string_view address) {
    auto plain = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
               c == '-' || c == '+';
    };
    const size_t at = address.find('@');
    // Refusing an empty domain here also guarantees that front() and back() below have a character
    // to look at.
    if (at == std::string_view::npos || at == 0 || at + 1 >= address.size() || address.size() > 254) return false;
    std::string_view name = address.substr(0, at), domain = address.substr(at + 1);
    return std::all_of(name.begin(), name.end(), plain) && std::all_of(domain.begin(), domain.end(), plain) &&
           domain.find('.') != std::string_view::npos && domain.front() != '.' && domain.back() != '.';
}

PlayerSettings LoadPlayerSettings(const std::string& path) {
    PlayerSettings settings;
    const TomlSettings file("settings", path);
    std::optional<toml::table> root = file.Parse();
    if (!root) return settings;
    // A key read below must also stand in its section's list, or a valid file is warned about.
    file.Unknown(*root, "", {"language", "audio", "window", "support"});
    Text(file, *root, "language", IsLanguageCode, "a language code such as \"zh\" or \"en\"", settings.language);
    if (const toml::table* audio = file.Section(*root, "audio")) {
        file.Number(*audio, "music", 0, 1, settings.musicVolume);
        file.Number(*audio, "effects", 0, 1, settings.effectsVolume);
        file.Unknown(*audio, "audio", {"music", "effects"});
    }
    if (const toml::table* window = file.Section(*root, "window")) {
        file.Flag(*window, "fullscreen", settings.fullscreen);
        file.Unknown(*window, "window", {"fullscreen"});
    }
    if (const toml::table* support = file.Section(*root, "support")) {
        Text(file, *support, "mail", IsMailAddress, "a mail address such as \"name@example.org\"", settings.supportMail);
        file.Unknown(*support, "support", {"mail"});
    }
    return settings;
}

std::optional<std::string> DefaultPlayerSettingsPath() { return UserConfigPath("settings.toml"); }

PlayerSettings RunSettings(const Options& o) {
    std::optional<std::string> path = !o.settings.empty() ? std::optional(o.settings)
                                      : o.scenario.empty() ? DefaultPlayerSettingsPath()
                                                           : std::nullopt;
    PlayerSettings settings = path ? LoadPlayerSettings(*path) : PlayerSettings{};
    if (!o.language.empty()) settings.language = o.language;
    // The option can only switch full screen on; without it the file's value stands.
    if (o.fullscreen) settings.fullscreen = true;
    return settings;
}

}  // namespace prowl
