// The desktop control layout and its help text.
#include "backends/sdl/input/DesktopControls.h"

#include <array>

#include "engine/input/Input.h"

namespace prowl {

// Keeps the default key and pad bindings in constant tables and installs them on an Input, one
// bind call per table entry, with the axis bindings written out in ApplyDesktopControls. The
// returned spans point at static arrays, so they stay valid for the whole run. The help lines are
// separate hand-written text, so a changed binding has to be changed there as well.
std::span<const KeyBinding> DesktopKeyBindings() {
    static constexpr std::array<KeyBinding, 6> bindings{{
        {Key::LeftShift, "runButton"},
        {Key::RightShift, "runButton"},
        {Key::Space, "jumpButton"},
        {Key::C, "creepButton"},
        {Key::F, "atkButton"},
        {Key::E, "eatButton"},
    }};
    return bindings;
}

std::span<const PadBinding> DesktopPadBindings() {
    static constexpr std::array<PadBinding, 6> bindings{{
        {PadButton::South, "jumpButton"},
        {PadButton::East, "creepButton"},
        {PadButton::West, "atkButton"},
        {PadButton::North, "eatButton"},
        {PadButton::LeftShoulder, "runButton"},
        {PadButton::RightShoulder, "runButton"},
    }};
    return bindings;
}

void ApplyDesktopControls(Input& input) {
    // Clearing comes before binding; the other way round it would drop the layout just set.
    input.ClearKeyBindings();
    for (const KeyBinding& b : DesktopKeyBindings()) input.BindKey(b.key, std::string(b.button));
    input.ClearAxisKeys();
    // An axis can take several key pairs. In each pair the key for left or down comes first and
    // the one for right or up second.
    input.BindAxisKeys("Horizontal", Key::A, Key::D);
    input.BindAxisKeys("Horizontal", Key::Left, Key::Right);
    input.BindAxisKeys("Vertical", Key::S, Key::W);
    input.BindAxisKeys("Vertical", Key::Down, Key::Up);
    for (const PadBinding& b : DesktopPadBindings()) input.BindPadButton(b.button, std::string(b.kitButton));
    input.BindPadAxis(PadAxis::LeftX, "Horizontal");
    input.BindPadAxis(PadAxis::LeftY, "Vertical");
}

std::vector<std::string> DesktopHelpLines() {
    return {
        "W A S D or arrow keys: move",
        "Shift: run",
        "Space: jump",
        "C: creep",
        "F: bite",
        "E: eat",
        "Esc: pause / back",
        "Mouse or touch: buttons and the on-screen stick",
        "Gamepad: left stick moves, A jump, B creep, X bite,",
        "    Y eat, shoulder buttons run, Start pause",
        "F11: full screen",
        "F3: frame statistics",
        "F1 or H: show or hide this help",
    };
}

}  // namespace prowl
