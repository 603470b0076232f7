// The task panels: one card layout, seven goals.
#include "content/scenes/TaskTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/modes/TaskPanel.h"

namespace prowl {
namespace {

GameObject& Part(GameObject& parent, std::string name, Vec2 position, Vec2 size) {
    GameObject& o = parent.GetWorld().Spawn(std::move(name), &parent);
    o.Add<RectTransform>([&](RectTransform& r) { r.sizeDelta = size; }).SetAnchoredPosition(position);
    return o;
}

Text& Label(GameObject& o, std::string text, int size, TextAlign align, Color color = Color::White()) {
    return o.Add<Text>([&](Text& t) {
        t.text = std::move(text);
        t.fontSize = size;
        t.alignment = align;
        t.color = color;
        t.raycastTarget = false;
        t.wrap = false;
    });
}

template <typename Task>
void BuildPanel(GameObject& root, const char* goal) {
    root.SetTag(TaskPanelTag);
    root.Add<RectTransform>([](RectTransform& r) { r.sizeDelta = {280, 92}; });
    root.Add<Image>([](Image& i) {
        i.sprite = Sprite::Generated("rounded", "rounded", 64, 64);
        i.color = Color{0.05f, 0.07f, 0.06f, 0.62f};
        i.raycastTarget = false;
    });
    // The layout the task behaviours walk: panel → Goal → Progress → Timer.
    GameObject& goalLine = Part(root, "Goal", {0, 22}, {260, 30});
    Label(goalLine, goal, 20, TextAlign::MiddleLeft);
    GameObject& progress = Part(goalLine, "Progress", {-50, -32}, {160, 26});
    Label(progress, "0" + std::string(Task::Defaults.suffix), 20, TextAlign::MiddleLeft, Color::Rgb(250, 220, 120));
    GameObject& timer = Part(progress, "Timer", {150, 0}, {100, 26});
    Label(timer, TaskPanel::TimerText(Task::Defaults.taskTime), 20, TextAlign::MiddleRight, Color::Rgb(200, 220, 255));
    Part(root, "TaskFinished", {112, 22}, {36, 36}).Add<Image>([](Image& i) {
        i.sprite = Sprite::Generated("icon.check", "icon.check", 64, 64);
        i.color = Color::Rgb(110, 220, 110);
        i.raycastTarget = false;
    });
    GameObject& reward = Part(root, "finsishText2", {0, -62}, {260, 28});
    Label(reward, "", 22, TextAlign::MiddleCenter, Color::Rgb(255, 210, 80));
    root.Add<Task>();
}

}  // namespace

void RegisterTaskTemplates() {
    Templates::Register({"task1", [](GameObject& o) { BuildPanel<Task1>(o, "击杀3只猪"); }});
    Templates::Register({"task2", [](GameObject& o) { BuildPanel<Task2>(o, "击杀3只狼"); }});
    Templates::Register({"task3", [](GameObject& o) { BuildPanel<Task3>(o, "击杀1只熊"); }});
    Templates::Register({"task4", [](GameObject& o) { BuildPanel<Task4>(o, "击杀2头牛"); }});
    Templates::Register({"task5", [](GameObject& o) { BuildPanel<Task5>(o, "奔跑1000米"); }});
    Templates::Register({"task6", [](GameObject& o) { BuildPanel<Task6>(o, "喝水直到不再口渴"); }});
    Templates::Register({"task7", [](GameObject& o) { BuildPanel<Task7>(o, "击杀2头山羊"); }});
}

}  // namespace prowl
