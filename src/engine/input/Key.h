// Key: keyboard key codes, with their names for bindings and scenario scripts.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace prowl {

enum class Key : int {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Left, Right, Up, Down,
    Space, Enter, Escape, Tab, Backspace,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};

inline constexpr size_t KeyCount = static_cast<size_t>(Key::Count);

/// "W", "7" (digits), "Left", "Space", "LeftShift", "F11"...
std::string_view KeyName(Key key);
/// The key of a name as KeyName writes it (letters in either case); none for unknown names.
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace prowl
