// The task panels: one card layout, seven goals.
#include "content/scenes/TaskTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "content/ui/SpriteArt.h"
#include "content/ui/UiKit.h"
#include "game/modes/TaskPanel.h"

namespace prowl {
namespace {

// Builds the task cards and registers them as templates "task1" to "task7". One function template
// lays out every card; the Task type supplies the progress suffix and the time limit through its
// Defaults, so the first texts shown agree with the behaviour's own numbers. Each registered
// lambda only picks the Task type and the goal's wording.
template <typename Task>
void BuildPanel(GameObject& root, const char* goal) {
    root.SetTag(TaskPanelTag);
    root.Add<RectTransform>([](RectTransform& r) { r.sizeDelta = {280, 92}; });
    root.Add<Image>([](Image& i) {
        i.sprite = PaintedSprite("rounded");
        i.color = Color{0.05f, 0.07f, 0.06f, 0.62f};
        i.raycastTarget = false;
    });
    // The layout the task behaviours walk: panel → Goal → Progress → Timer.
    GameObject& goalLine = UiElement(root, "Goal", {0.5f, 0.5f}, {0, 22}, {260, 30});
    UiLabel(goalLine, goal, 20, TextAlign::MiddleLeft);
    GameObject& progress = UiElement(goalLine, "Progress", {0.5f, 0.5f}, {-50, -32}, {160, 26});
    UiLabel(progress, "0" + std::string(Task::Defaults.suffix), 20, TextAlign::MiddleLeft, Color::Rgb(250, 220, 120));
    GameObject& timer = UiElement(progress, "Timer", {0.5f, 0.5f}, {118, 0}, {90, 26});
    UiLabel(timer, TaskPanel::TimerText(Task::Defaults.taskTime), 20, TextAlign::MiddleRight, Color::Rgb(200, 220, 255));
    UiElement(root, "TaskFinished", {0.5f, 0.5f}, {112, 22}, {36, 36}).Add<Image>([](Image& i) {
        i.sprite = PaintedSprite("icon.check");
        i.color = Color::Rgb(110, 220, 110);
        i.raycastTarget = false;
    });
    // The card's lower edge is 92 / 2 = 46 below its middle, so an offset of -62 hangs the reward
    // beneath it.
    GameObject& reward = UiElement(root, "finsishText2", {0.5f, 0.5f}, {0, -62}, {260, 28});
    UiLabel(reward, "", 22, TextAlign::MiddleCenter, Color::Rgb(255, 210, 80));
    // The behaviour goes on last, when the children it walks already exist.
    root.Add<Task>();
}

}  // namespace

void RegisterTaskTemplates() {
    // The counts in these wordings are plain text, while suffix and time come from Defaults, so
    // changing a goal means changing both.
    Templates::Register({"task1", [](GameObject& o) { BuildPanel<Task1>(o, "击杀3只猪"); }});
    Templates::Register({"task2", [](GameObject& o) { BuildPanel<Task2>(o, "击杀3只狼"); }});
    Templates::Register({"task3", [](GameObject& o) { BuildPanel<Task3>(o, "击杀1只熊"); }});
    Templates::Register({"task4", [](GameObject& o) { BuildPanel<Task4>(o, "击杀2头牛"); }});
    Templates::Register({"task5", [](GameObject& o) { BuildPanel<Task5>(o, "奔跑1000米"); }});
    Templates::Register({"task6", [](GameObject& o) { BuildPanel<Task6>(o, "喝水直到不再口渴"); }});
    Templates::Register({"task7", [](GameObject& o) { BuildPanel<Task7>(o, "击杀2头山羊"); }});
}

}  // namespace prowl
