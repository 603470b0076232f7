// The game's control layout: which keys and pad inputs drive each control-kit button and
// axis, and the help line each row shows. Adding a control is one row in ControlLayout.cpp.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Gamepad.h"
#include "engine/input/Key.h"
#include "engine/ui/TextCatalog.h"

namespace prowl {

class Input;

/// Two keys that push an axis towards −1 and +1.
struct KeyPair {
    Key negative, positive;
};

/// One row of the layout and of the help. A row with no `control` names keys that a
/// behaviour or the desktop reads directly (Escape pauses, F11 toggles full screen).
struct ControlRow {
    std::string_view control;            ///< kit button ("runButton") or axis ("Horizontal")
    std::string_view keys;               ///< how the help names the keys: "Shift"
    std::string_view action;             ///< what they do, as the game shows it: "奔跑" (po/en.po: "run")
    std::vector<Key> buttonKeys = {};    ///< keys that hold the kit button
    std::vector<KeyPair> axisKeys = {}; ///< key pairs that move the axis
    std::vector<PadButton> pad = {};     ///< pad buttons that hold the kit button
    std::vector<PadAxis> stick = {};     ///< pad axes that move the axis
    std::string_view padName = {};       ///< how the help names the pad input: "A", "肩键"
    float keyRamp = 0;                   ///< seconds its keys take to move the axis to full (Input::SetAxisKeyRamp)
};

/// Every row, in the order the help lists them.
const std::vector<ControlRow>& ControlLayout();

/// Clears the input's bindings and sets the layout's keys, axes and pad inputs.
void ApplyControlLayout(Input& input);

/// The in-game help in the catalog's language: one "KEYS：ACTION" line per row, the mouse's,
/// then the pad's lines.
std::vector<std::string> ControlHelpLines(const TextCatalog& catalog);
/// The README's controls table and gamepad sentence, in Markdown, from the English catalog.
std::string ControlsMarkdown(const TextCatalog& english);

}  // namespace prowl
