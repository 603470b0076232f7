// DesktopControls: the keyboard and gamepad layout of the desktop game, for binding and for the help.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Gamepad.h"
#include "engine/input/Key.h"

namespace prowl {

class Input;

/// One key holding one control-kit button.
struct KeyBinding {
    Key key;
    std::string_view button;
};

/// Shift runButton, Space jumpButton, C creepButton, F atkButton, E eatButton.
std::span<const KeyBinding> DesktopKeyBindings();
/// Pad: South jump, East creep, West bite, North eat, shoulders run, left stick moves.
struct PadBinding {
    PadButton button;
    std::string_view kitButton;
};
std::span<const PadBinding> DesktopPadBindings();

/// Sets the desktop layout on the input service: the kit buttons above, WASD and the arrow
/// keys on the "Horizontal" and "Vertical" axes, the left stick on both.
void ApplyDesktopControls(Input& input);

/// The lines of the in-game help, "keys: what they do", in the order shown.
std::vector<std::string> DesktopHelpLines();

}  // namespace prowl
