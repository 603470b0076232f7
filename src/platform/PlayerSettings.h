// PlayerSettings: the player's own settings (language, volumes, full screen, support address).
#pragma once

#include <string>
#include <string_view>

namespace prowl {

/// What the player chose in the game's settings file; the front end reads the file and the
/// session installs it, so the defaults here are what a player without the file gets.
struct PlayerSettings {
    static constexpr std::string_view CanonicalLanguage = "zh";
    /// The language texts are drawn in: "zh", the game's own, or one with a catalog ("en").
    std::string language{CanonicalLanguage};
    double musicVolume = 1;    ///< 0 to 1
    double effectsVolume = 1;  ///< 0 to 1
    bool fullscreen = false;
    /// Where the rampage mode's feedback mail goes.
    std::string supportMail = "support@prowl-game.example";
};

/// The settings of the running session; the defaults outside one.
class Settings {
public:
    static const PlayerSettings& Player();
    static void Install(PlayerSettings settings);
};

}  // namespace prowl
