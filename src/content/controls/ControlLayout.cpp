// The control layout table and what is built from it: bindings, help lines, README text.
#include "content/controls/ControlLayout.h"

#include "engine/input/Input.h"

namespace prowl {

const std::vector<ControlRow>& ControlLayout() {
    static const std::vector<ControlRow> rows{
        {"Vertical", "W S 或 ↑ ↓", "前进、后退", "walk forward and back (the \"Vertical\" axis)", {},
         {{Key::S, Key::W}, {Key::Down, Key::Up}}, {}, {PadAxis::LeftY}, "左摇杆"},
        {"Horizontal", "A D 或 ← →", "转向", "turn (the \"Horizontal\" axis)", {},
         {{Key::A, Key::D}, {Key::Left, Key::Right}}, {}, {PadAxis::LeftX}, "左摇杆"},
        {"runButton", "Shift", "奔跑", "run", {Key::LeftShift, Key::RightShift}, {},
         {PadButton::LeftShoulder, PadButton::RightShoulder}, {}, "肩键"},
        {"jumpButton", "Space", "跳跃", "jump", {Key::Space}, {}, {PadButton::South}, {}, "A"},
        {"creepButton", "C", "潜行", "creep", {Key::C}, {}, {PadButton::East}, {}, "B"},
        {"atkButton", "F", "撕咬", "bite", {Key::F}, {}, {PadButton::West}, {}, "X"},
        {"eatButton", "E", "进食（按住）", "eat (hold)", {Key::E}, {}, {PadButton::North}, {}, "Y"},
        {"", "Esc", "暂停 / 继续", "pause / resume", {}, {}, {}, {}, "Start"},
        {"", "F11", "全屏", "full screen"},
        {"", "F1 或 H", "显示或隐藏操作说明", "show or hide the controls help"},
        {"", "F3", "帧数统计", "frame statistics"},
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
        for (PadButton button : row.pad) input.BindPadButton(button, control);
        for (PadAxis axis : row.stick) input.BindPadAxis(axis, control);
    }
}

namespace {

/// "左摇杆 移动, A 跳跃, ...": each pad input once, in the table's order.
template <typename Action>
std::string PadSentence(Action&& action, std::string_view separator) {
    std::string out;
    std::string_view lastPad;
    for (const ControlRow& row : ControlLayout()) {
        if (row.padName.empty() || row.padName == lastPad) continue;
        lastPad = row.padName;
        if (!out.empty()) out += separator;
        out += std::string(row.padName) + " " + action(row);
    }
    return out;
}

}  // namespace

std::vector<std::string> ControlHelpLines() {
    std::vector<std::string> lines;
    for (const ControlRow& row : ControlLayout()) lines.push_back(std::string(row.keys) + "：" + std::string(row.action));
    lines.push_back("鼠标或触摸：屏幕上的按钮和摇杆");
    // Both stick rows share the left stick: it reads "move" once.
    lines.push_back("手柄：" + PadSentence([](const ControlRow& r) {
                        return r.stick.empty() ? std::string(r.action) : std::string("移动");
                    }, "，"));
    return lines;
}

std::string ControlsMarkdown() {
    std::string out = "| Key | Action |\n|---|---|\n";
    for (const ControlRow& row : ControlLayout())
        out += "| " + std::string(row.keys) + " | " + std::string(row.actionInEnglish) + " |\n";
    out += "\nGamepad (SDL's game-controller mapping): " + PadSentence([](const ControlRow& r) {
               return r.stick.empty() ? std::string(r.actionInEnglish) : std::string("moves");
           }, ", ") + ".\n";
    return out;
}

}  // namespace prowl
