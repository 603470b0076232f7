// PlayerSettings: the installed settings.
#include "platform/PlayerSettings.h"

namespace prowl {
namespace {

PlayerSettings& Installed() {
    static PlayerSettings settings;
    return settings;
}

}  // namespace

const PlayerSettings& Settings::Player() { return Installed(); }

void Settings::Install(PlayerSettings settings) { Installed() = std::move(settings); }

}  // namespace prowl
