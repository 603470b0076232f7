// Vel_Manager: the static facade through which the game asks for gift notices and pop-ups.
#pragma once

#include <string_view>

#include "engine/Handle.h"

namespace prowl {

class Canvas;

/// Gift-notice requests from the menu and the player controller, and the short text
/// pop-ups. Everything is refused with a log line and nothing shown when it cannot be
/// served: the host's switch "isShowNotice" is "0", there is no canvas, a manager is missing.
class Vel_Manager {
public:
    static constexpr std::string_view TAG = "Vel_Manager: ";

    /// The canvas the last GetMainCanvas chose.
    static inline Ref<Canvas> MainCanvas;

    /// Asks the notice manager for notice `type` (an index of its templates; −1 draws one at
    /// random) unless the host has switched notices off or the cooldown is running.
    /// True when a notice panel was made.
    static bool ShowNotice(int type);
    /// A pop-up with `str` on the topmost canvas.
    static void ShowPop(std::string_view str);
    /// Chooses MainCanvas: of the active canvases, the enabled one of the highest sorting
    /// order, the earliest made on a tie (the first one when none is enabled). False, with a
    /// warning, when there is no active canvas.
    static bool GetMainCanvas();
    /// Runs Init of both managers. Nothing in the game calls it: each runs its own Init on
    /// its first frame.
    static void InitManager();
};

}  // namespace prowl
