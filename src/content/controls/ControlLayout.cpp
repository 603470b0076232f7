// The control layout table and what is built from it: bindings, help lines, README text.
#include "content/controls/ControlLayout.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace prowl {

const std::vector<ControlRow>& ControlLayout() {
    static const std::vector<ControlRow> rows{
        {"Vertical", "W S / ↑ ↓", "前进、后退", {}, {{Key::S, Key::W}, {Key::Down, Key::Up}}, {}, {PadAxis::LeftY}, "左摇杆"},
        // Turning keys ease in over 0.4 s: a tap nudges the heading, a held key turns at full rate.
        {"Horizontal", "A D / ← →", "转向", {}, {{Key::A, Key::D}, {Key::Left, Key::Right}}, {}, {PadAxis::LeftX}, "左摇杆", 0.4f},
        {"runButton", "Shift", "奔跑", {Key::LeftShift, Key::RightShift}, {},
         {PadButton::LeftShoulder, PadButton::RightShoulder}, {}, "肩键"},
        {"jumpButton", "Space", "跳跃", {Key::Space}, {}, {PadButton::South}, {}, "A"},
        {"creepButton", "C", "潜行", {Key::C}, {}, {PadButton::East}, {}, "B"},
        {"atkButton", "F", "撕咬", {Key::F}, {}, {PadButton::West}, {}, "X"},
        {"eatButton", "E", "进食（在尸体旁按住）或任务按钮", {Key::E}, {}, {PadButton::North}, {}, "Y"},
        {"drinkButton", "R", "喝水（在水中按住）", {Key::R}, {}, {PadButton::DpadDown}, {}, "十字键下"},
        {"howlButton", "Q", "嚎叫", {Key::Q}, {}, {PadButton::DpadUp}, {}, "十字键上"},
        {"g", "G", "攻击（狂暴任务）", {Key::G}, {}, {PadButton::DpadRight}, {}, "十字键右"},
        {"", "Esc", "暂停 / 继续", {}, {}, {}, {}, "Start"},
        {"", "F11", "全屏"},
        {"", "F1 / H", "显示或隐藏操作说明"},
        {"", "F3", "帧数统计"},
    };
    return rows;
}

void ApplyControlLayout(Input& input) {
    input.ClearKeyBindings();
    input.ClearAxisKeys();
    input.ClearPadBindings();
    for (const ControlRow& row : ControlLayout()) {
        if (row.control.empty()) continue;
        std::string control(row.control);
        for (Key key : row.buttonKeys) input.BindKey(key, control);
        for (const KeyPair& pair : row.axisKeys) input.BindAxisKeys(control, pair.negative, pair.positive);
        input.SetAxisKeyRamp(control, row.keyRamp);
        for (PadButton button : row.pad) input.BindPadButton(button, control);
        for (PadAxis axis : row.stick) input.BindPadAxis(axis, control);
    }
}

namespace {

struct PadEntry {
    std::string_view pad, action;
};

/// Each pad input once, in the table's order, with what it does; both stick rows share the
/// left stick, which reads "移动" (move) once.
std::vector<PadEntry> PadEntries() {
    std::vector<PadEntry> out;
    for (const ControlRow& row : ControlLayout()) {
        if (row.padName.empty() || (!out.empty() && out.back().pad == row.padName)) continue;
        out.push_back({row.padName, row.stick.empty() ? row.action : "移动"});
    }
    return out;
}

/// "左摇杆 移动，肩键 奔跑，…": the entries from `first`, `count` of them at most.
std::string PadList(const TextCatalog& catalog, const std::vector<PadEntry>& pads, size_t first, size_t count) {
    std::string out;
    for (size_t i = first; i < std::min(pads.size(), first + count); ++i) {
        std::string entry = catalog.Format("{} {}", {pads[i].pad, pads[i].action});
        out = out.empty() ? entry : catalog.Format("{}，{}", {out, entry});
    }
    return out;
}

}  // namespace

std::vector<std::string> ControlHelpLines(const TextCatalog& catalog) {
    std::vector<std::string> lines;
    for (const ControlRow& row : ControlLayout()) lines.push_back(catalog.Format("{}：{}", {row.keys, row.action}));
    lines.push_back(catalog.Text("鼠标或触摸：屏幕上的按钮和摇杆，拖动画面转动视角"));
    // Four pad inputs to a line keep the help inside the screen.
    const std::vector<PadEntry> pads = PadEntries();
    for (size_t first = 0; first < pads.size(); first += 4)
        lines.push_back(catalog.Format("手柄：{}", {PadList(catalog, pads, first, 4)}));
    return lines;
}

std::string ControlsMarkdown(const TextCatalog& english) {
    std::string out = "| Key | Action |\n|---|---|\n";
    for (const ControlRow& row : ControlLayout()) {
        std::string action = english.Text(row.action);
        if (!row.stick.empty()) action += " (the \"" + std::string(row.control) + "\" axis)";
        out += "| " + std::string(row.keys) + " | " + action + " |\n";
    }
    const std::vector<PadEntry> pads = PadEntries();
    out += "\nGamepad (SDL's game-controller mapping): " + PadList(english, pads, 0, pads.size()) + ".\n";
    return out;
}

}  // namespace prowl
