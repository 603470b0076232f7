// Key names.
#include "engine/input/Key.h"

#include <array>
#include <cctype>

namespace prowl {
namespace {

// Entries follow the order of the Key enum, because a key's value is its index here: "7" sits at
// 26 + 7 = 33, which is Digit7.
constexpr std::array<std::string_view, KeyCount> Names = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V",
    "W", "X", "Y", "Z", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "Left", "Right", "Up", "Down", "Space",
    "Enter", "Escape", "Tab", "Backspace", "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt",
    "RightAlt", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12"};

}  // namespace

std::string_view KeyName(Key key) {
    // A negative key wraps to a huge size_t, so the one comparison below rejects both ends of the
    // range.
    auto i = static_cast<size_t>(key);
    return i < KeyCount ? Names[i] : std::string_view("?");
}

std::optional<Key> KeyFromName(std::string_view name) {
    // Letters lead the enum, so 'w' gives 'W' - 'A' = 22, Key::W.
    if (name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0])))
        return static_cast<Key>(std::toupper(static_cast<unsigned char>(name[0])) - 'A');
    // Digits and longer names must match exactly, case included.
    for (size_t i = 0; i < KeyCount; ++i)
        if (Names[i] == name) return static_cast<Key>(i);
    return std::nullopt;
}

}  // namespace prowl
