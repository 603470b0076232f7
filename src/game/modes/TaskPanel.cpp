// TaskPanel and Task1..Task7: countdown, labels, completion and the kinds' own counting.
#include "game/modes/TaskPanel.h"

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/input/ControlKit.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/player/DrinkListener.h"
#include "game/player/Items.h"
#include "game/player/Minimap.h"
#include "game/player/Move.h"
#include "game/player/StatBars.h"

namespace prowl {
namespace {

// Depth first, parents before children, inactive parts included: the last match wins.
template <typename F>
void Walk(GameObject& o, F&& visit) {
    visit(o);
    for (GameObject* child : o.Children()) Walk(*child, visit);
}

// Hiding sets the scale to 0 and leaves the object active; a null component is skipped, so callers
// can pass an unresolved reference's Get() directly.
void Show(Component* c, bool shown) {
    if (c) c->Object().SetLocalScale(shown ? 1.0f : 0.0f);
}

}  // namespace

// The target, time and reward are copied, so a scene can change them per panel. `kind_` stays a
// reference, so the Kind passed in must outlive the panel, as the static Defaults do.
TaskPanel::TaskPanel(const Kind& kind)
    : targetAmount(kind.targetAmount), taskTime(kind.taskTime), addExp(kind.addExp), kind_(kind) {}

std::string TaskPanel::TimerText(float seconds) {
    // The cast drops the fraction, so 0.9 seconds already reads "00:00" although the task still
    // runs.
    int s = static_cast<int>(seconds);
    return fmt::format("{:02}:{:02}", s / 60, s % 60);
}

void TaskPanel::Start() {
    if (GameObject* manager = Find("GameManager")) it = manager->Get<Items>();
    Walk(Object(), [this](GameObject& o) {
        if (o.Name() == "TaskFinished") taskfinish = o.Get<Image>();
        if (o.Name() == "finsishText2") exp = o.Get<Text>();
    });
    // Has to follow the walk, which is what fills `taskfinish`.
    Show(taskfinish.Get(), false);
    if (!kind_.prey.empty())
        if (Minimap* map = FindOfType<Minimap>()) map->highlight = std::string(kind_.prey);
}

void TaskPanel::OnDestroy() {
    if (kind_.prey.empty()) return;
    // Clears the ring only if it still shows this panel's kind, so a different kind set by another
    // panel in the meantime stays.
    if (Minimap* map = FindOfType<Minimap>(); map && map->highlight == kind_.prey) map->highlight.clear();
}

void TaskPanel::Update() {
    float dt = Time::DeltaTime();
    // Progress gained in this frame has to be in before the label and the completion check below
    // read it.
    Track(dt);

    taskTime -= dt;
    // The rest of this Update still runs, so a target reached in the very last frame is paid.
    // Setting the time to 0 keeps the label from showing a negative value.
    if (taskTime <= 0) {
        taskTime = 0;
        Destroy(Object());
    }

    GameObject& panel = Object();
    Text* progress = nullptr;
    Text* timer = nullptr;
    if (panel.ChildCount() > 0 && panel.Child(0).ChildCount() > 0) {
        GameObject& progressObject = panel.Child(0).Child(0);
        progress = progressObject.Get<Text>();
        if (progressObject.ChildCount() > 0) timer = progressObject.Child(0).Get<Text>();
    }
    // Without its labels the task still counts and pays; the flag limits the log to one line per
    // panel instead of one per frame.
    if ((!progress || !timer) && !warnedLayout_) {
        warnedLayout_ = true;
        Debug::Log("task" + std::to_string(kind_.number) + " panel " + panel.Name() + " lacks its progress or timer label");
    }
    if (timer) timer->text = TimerText(taskTime);
    if (progress) progress->text = std::to_string(Progress()) + std::string(kind_.suffix);

    // The panel goes on updating for up to 2 seconds after completion, with the target still
    // reached; without `canDo` the reward would be paid again each frame.
    if (Reached() && canDo) Complete();
}

void TaskPanel::Complete() {
    Debug::Log("task" + std::to_string(kind_.number) + " finished");
    Show(taskfinish.Get(), true);
    if (Text* reward = exp.Get()) reward->text = std::to_string(addExp) + "XP";
    canDo = false;
    // `canDo` is already false here, so a reward without a keeper is not tried again later.
    if (Items* keeper = it.Get()) keeper->LevelUp(addExp);
    else Debug::Log("task" + std::to_string(kind_.number) + " no Items on GameManager: reward lost");
    Destroy(Object(), 2);
}

void TaskPanel::Bind(Binder& b) {
    b.Field("targetAmount", &TaskPanel::targetAmount);
    b.Field("taskTime", &TaskPanel::taskTime);
    b.Field("canDo", &TaskPanel::canDo);
    b.Field("addExp", &TaskPanel::addExp);
}

// --- the seven kinds ----------------------------------------------------------------------

Task1::Task1() : TaskPanel(Defaults) {}
void Task1::Bind(Binder& b) { b.Field("killPigsAmount", &Task1::killPigsAmount); }

Task2::Task2() : TaskPanel(Defaults) {}
void Task2::Bind(Binder& b) { b.Field("killWolvesAmount", &Task2::killWolvesAmount); }

Task3::Task3() : TaskPanel(Defaults) {}
void Task3::Bind(Binder& b) { b.Field("killBearsAmount", &Task3::killBearsAmount); }

Task4::Task4() : TaskPanel(Defaults) {}
void Task4::Bind(Binder& b) { b.Field("killBullsAmount", &Task4::killBullsAmount); }

Task5::Task5() : TaskPanel(Defaults) {}

void Task5::Start() {
    // This override replaces the base Start, which finds the experience keeper and the finished
    // mark and reward labels, so it has to be called here.
    TaskPanel::Start();
    if (GameObject* p = FindWithTag("Player")) player = p->Get<Move>();
}

void Task5::Track(float dt) {
    // Cutting before adding matters because Reached tests for equality. With a frame time of 0.02
    // a step adds 0.3: 999.9 becomes 1000.2, which does not match 1000; the next frame cuts it to
    // 1000, and the task completes if nothing is added then.
    if (runAmount >= RunCap) runAmount = RunCap;
    // Only a run that carries the animal forward counts: the controller moves it only then.
    if (Move* m = player.Get(); m && m->isRun && ControlKit::Current().Axis("Vertical") > 0) runAmount += 15 * dt;
}

void Task5::Bind(Binder& b) { b.Field("runAmount", &Task5::runAmount); }

Task6::Task6() : TaskPanel(Defaults) {}

void Task6::Track(float) {
    isdrink = FindOfType<DrinkListener>();
    DrinkListener* drink = isdrink.Get();
    // The bar is looked up only while drinking. The amount is set to 1, not raised, so drinking on
    // keeps it at 1, and it stays there when thirst drops again.
    if (drink && drink->isDrink && StatBars::Fill(StatBars::Find(StatBars::Thirst)) >= 0.99f) drinkAmount = 1;
}

void Task6::Bind(Binder& b) { b.Field("drinkAmount", &Task6::drinkAmount); }

Task7::Task7() : TaskPanel(Defaults) {}
void Task7::Bind(Binder& b) { b.Field("killgoatsAmount", &Task7::killgoatsAmount); }

}  // namespace prowl
