// Vel_Manager: the static facade through which the game asks for a gift notice.
#pragma once

namespace prowl {

/// Gift-notice requests from the menu and the player controller. The facade answers whether
/// a notice was shown; with no notice manager in the running game it shows none.
class Vel_Manager {
public:
    /// `type` −1 asks for a randomly chosen notice.
    static bool ShowNotice(int type);
};

}  // namespace prowl
