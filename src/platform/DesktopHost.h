// DesktopHost: the host when the game runs on its own as a desktop program.
#pragma once

#include "platform/HostActivity.h"

namespace prowl {

/// No app hosts the game on the desktop, so a call reaches no one and never fails. (The
/// bridge logs every call it makes, so nothing is lost by dropping them here.)
class DesktopHost final : public HostActivity {
public:
    void Call(std::string_view, std::optional<std::string_view>) override {}
};

}  // namespace prowl
