// Gamepad: button and axis codes of a standard twin-stick pad.
#pragma once

#include <cstddef>

namespace prowl {

/// Face buttons by their place: South is the lowest one.
enum class PadButton : int {
    South, East, West, North, LeftShoulder, RightShoulder, Back, Start, LeftStick, RightStick,
    DpadUp, DpadDown, DpadLeft, DpadRight, Count
};
/// Sticks run −1..1 with right and up positive; triggers run 0..1.
enum class PadAxis : int { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

inline constexpr size_t PadButtonCount = static_cast<size_t>(PadButton::Count);
inline constexpr size_t PadAxisCount = static_cast<size_t>(PadAxis::Count);

}  // namespace prowl
