// The control layout table and what is built from it: bindings, help lines, README text.
#include "content/controls/ControlLayout.h"

#include "engine/input/Input.h"

namespace prowl {

const std::vector<ControlRow>& ControlLayout() {
    static const std::vector<ControlRow> rows{
        {"Vertical", "W S / ↑ ↓", "前进、后退", "walk forward and back (the \"Vertical\" axis)", {},
         {{Key::S, Key::W}, {Key::Down, Key::Up}}, {}, {PadAxis::LeftY}, "左摇杆", "left stick"},
        {"Horizontal", "A D / ← →", "转向", "turn (the \"Horizontal\" axis)", {},
         {{Key::A, Key::D}, {Key::Left, Key::Right}}, {}, {PadAxis::LeftX}, "左摇杆", "left stick"},
        {"runButton", "Shift", "奔跑", "run", {Key::LeftShift, Key::RightShift}, {},
         {PadButton::LeftShoulder, PadButton::RightShoulder}, {}, "肩键", "shoulder buttons"},
        {"jumpButton", "Space", "跳跃", "jump", {Key::Space}, {}, {PadButton::South}, {}, "A"},
        {"creepButton", "C", "潜行", "creep", {Key::C}, {}, {PadButton::East}, {}, "B"},
        {"atkButton", "F", "撕咬", "bite", {Key::F}, {}, {PadButton::West}, {}, "X"},
        {"eatButton", "E", "进食（在尸体旁按住）", "eat (hold, at a carcass)", {Key::E}, {}, {PadButton::North}, {}, "Y"},
        {"drinkButton", "R", "喝水（在水中按住）", "drink (hold, in the water)", {Key::R}, {}, {PadButton::DpadDown}, {},
         "十字键下", "d-pad down"},
        {"howlButton", "Q", "嚎叫", "howl", {Key::Q}, {}, {PadButton::DpadUp}, {}, "十字键上", "d-pad up"},
        {"g", "G", "攻击（狂暴任务）", "attack (rampage missions)", {Key::G}, {}, {PadButton::DpadRight}, {}, "十字键右",
         "d-pad right"},
        {"", "Esc", "暂停 / 继续", "pause / resume", {}, {}, {}, {}, "Start"},
        {"", "F11", "全屏", "full screen"},
        {"", "F1 / H", "显示或隐藏操作说明", "show or hide the controls help"},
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

/// "左摇杆 移动", "A 跳跃", ...: each pad input once, in the table's order.
template <typename Name, typename Action>
std::vector<std::string> PadEntries(Name&& name, Action&& action) {
    std::vector<std::string> out;
    std::string_view lastPad;
    for (const ControlRow& row : ControlLayout()) {
        if (row.padName.empty() || row.padName == lastPad) continue;
        lastPad = row.padName;
        out.push_back(name(row) + " " + action(row));
    }
    return out;
}

/// The entries joined by `separator`, `perLine` to a line (0: all on one).
std::vector<std::string> Joined(const std::vector<std::string>& entries, std::string_view separator, size_t perLine) {
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i > 0 && perLine > 0 && i % perLine == 0) lines.emplace_back();
        else if (i > 0) lines.back() += separator;
        lines.back() += entries[i];
    }
    return lines;
}

}  // namespace

std::vector<std::string> ControlHelpLines() {
    std::vector<std::string> lines;
    for (const ControlRow& row : ControlLayout()) lines.push_back(std::string(row.keys) + "：" + std::string(row.action));
    lines.push_back("鼠标或触摸：屏幕上的按钮和摇杆，拖动画面转动视角");
    // Both stick rows share the left stick: it reads "move" once. Four inputs to a line keep
    // the help inside the screen.
    const auto pad = Joined(PadEntries([](const ControlRow& r) { return std::string(r.padName); }, [](const ControlRow& r) {
                                return r.stick.empty() ? std::string(r.action) : std::string("移动");
                            }), "，", 4);
    for (size_t i = 0; i < pad.size(); ++i) lines.push_back((i == 0 ? "手柄：" : "　　　") + pad[i]);
    return lines;
}

std::string ControlsMarkdown() {
    std::string out = "| Key | Action |\n|---|---|\n";
    for (const ControlRow& row : ControlLayout())
        out += "| " + std::string(row.keys) + " | " + std::string(row.actionInEnglish) + " |\n";
    const auto pad = PadEntries([](const ControlRow& r) {
        return std::string(r.padNameInEnglish.empty() ? r.padName : r.padNameInEnglish);
    }, [](const ControlRow& r) { return r.stick.empty() ? std::string(r.actionInEnglish) : std::string("moves"); });
    out += "\nGamepad (SDL's game-controller mapping): " + Joined(pad, ", ", 0).front() + ".\n";
    return out;
}

}  // namespace prowl
