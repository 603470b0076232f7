// The free-roam tasks: timer and progress labels, completion once, expiry without pay,
// the run and drink tasks' own rules, and the generator.
#include <functional>
#include <set>

#include <gtest/gtest.h>

#include "engine/Template.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/modes/GenerateTasks.h"
#include "game/modes/TaskPanel.h"
#include "game/player/DrinkListener.h"
#include "game/wildlife/WildlifeFixture.h"

namespace prowl::test {
namespace {

// Puts one task panel in a small world, changes the task's counters or the animal's state, runs
// frames, and reads back the labels, the experience and whether the panel still exists. TaskWorld
// lays out the child objects and keeps pointers to them, and the parameterised tests run tables of
// cases through one body. A panel goes either some time after completion or when its time runs
// out, so those tests hold a Ref to its object and look on both sides of the deadline. The last
// tests drive the generator that puts a panel under the anchor.
struct TimerCase {
    const char* name;
    float seconds;
    const char* text;
};

class TimerText : public testing::TestWithParam<TimerCase> {};

// The text is cut to whole seconds, not rounded: 299.5 is 4 minutes and 59.5 seconds, so 04:59,
// and 30.9 gives 00:30.
TEST_P(TimerText, ShowsWholeMinutesAndSeconds) {
    EXPECT_EQ(TaskPanel::TimerText(GetParam().seconds), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Times, TimerText,
                         testing::Values(TimerCase{"Five", 300, "05:00"}, TimerCase{"JustUnder", 299.5f, "04:59"},
                                         TimerCase{"Half", 30.9f, "00:30"}, TimerCase{"Zero", 0, "00:00"},
                                         TimerCase{"Long", 3599, "59:59"}),
                         CaseName{});

/// A task panel laid out as the templates make it, under an anchor.
struct TaskWorld : WildWorld {
    GameObject& anchor = w.Spawn("sonPos");

    // Adds the component last, so the children are in place when it looks for them; the fixture
    // hands it none of them. A second call makes a second panel and points the four members at the
    // new one's parts.
    template <typename T>
    T& Panel() {
        GameObject& panel = w.Spawn("Panel", &anchor);
        GameObject& goal = w.Spawn("Goal", &panel);
        progress = &w.Spawn("Progress", &goal).Add<Text>();
        timer = &w.Spawn("Timer", &progress->Object()).Add<Text>();
        finished = &w.Spawn("TaskFinished", &panel).Add<Image>();
        reward = &w.Spawn("finsishText2", &w.Spawn("Footer", &panel)).Add<Text>();
        return panel.Add<T>();
    }
    Text* progress = nullptr;
    Text* timer = nullptr;
    Image* finished = nullptr;
    Text* reward = nullptr;
};

// One frame takes the label from 05:00 to 04:59, because the started second is dropped. The mark
// is hidden by scale: x is 0 here and 1 after completion.
TEST(TaskPanel, ShowsTimeLeftAndProgressAndHidesTheMark) {
    TaskWorld t;
    Task1& task = t.Panel<Task1>();
    t.Frames(1);
    EXPECT_EQ(t.timer->text, "04:59");
    EXPECT_EQ(t.progress->text, "0/3");
    EXPECT_EQ(t.finished->Object().LocalScale().x, 0);
    EXPECT_EQ(task.taskfinish.Get(), t.finished);
    EXPECT_EQ(task.exp.Get(), t.reward);
}

struct DefaultsCase {
    const char* name;
    std::function<TaskPanel&(TaskWorld&)> make;
    int target;
    float time;
    int exp;
    const char* progress;
};

class TaskDefaults : public testing::TestWithParam<DefaultsCase> {};

TEST_P(TaskDefaults, MatchTheTaskTable) {
    TaskWorld t;
    TaskPanel& task = GetParam().make(t);
    EXPECT_EQ(task.targetAmount, GetParam().target);
    EXPECT_EQ(task.taskTime, GetParam().time);
    EXPECT_EQ(task.addExp, GetParam().exp);
    t.Frames(1);
    EXPECT_EQ(t.progress->text, GetParam().progress);
}

INSTANTIATE_TEST_SUITE_P(Tasks, TaskDefaults,
                         testing::Values(DefaultsCase{"Pigs", [](TaskWorld& world) -> TaskPanel& { return world.Panel<Task1>(); }, 3, 300, 80, "0/3"},
                                         DefaultsCase{"Wolves", [](TaskWorld& world) -> TaskPanel& { return world.Panel<Task2>(); }, 3, 240, 80, "0/3"},
                                         DefaultsCase{"Bear", [](TaskWorld& world) -> TaskPanel& { return world.Panel<Task3>(); }, 1, 180, 100, "0/1"},
                                         DefaultsCase{"Bulls", [](TaskWorld& world) -> TaskPanel& { return world.Panel<Task4>(); }, 2, 150, 80, "0/2"},
                                         DefaultsCase{"Run", [](TaskWorld& world) -> TaskPanel& { return world.Panel<Task5>(); }, 1000, 200, 50, "0/1000"},
                                         DefaultsCase{"Drink", [](TaskWorld& world) -> TaskPanel& { return world.Panel<Task6>(); }, 1, 150, 50, "0/1"},
                                         DefaultsCase{"Goats", [](TaskWorld& world) -> TaskPanel& { return world.Panel<Task7>(); }, 2, 150, 60, "0/2"}),
                         CaseName{});

// The wait is bracketed: the panel is there 1.9 s after completion, and 0.2 s more takes it past 2
// s. With 30 s on the clock, expiry cannot be what removes it.
TEST(TaskPanel, CompletionPaysOnceAndThePanelGoesTwoSecondsLater) {
    TaskWorld t;
    Task3& task = t.Panel<Task3>();
    Ref<GameObject> panel(task.Object());
    task.taskTime = 30;
    t.Frames(1);
    task.killBearsAmount = 1;
    t.Frames(1);
    EXPECT_TRUE(t.log->Contains("task3 finished"));
    EXPECT_EQ(t.finished->Object().LocalScale().x, 1);
    EXPECT_EQ(t.reward->text, "100XP");
    EXPECT_EQ(t.items.exp, 100);
    t.Seconds(1.9f);
    EXPECT_TRUE(panel);
    EXPECT_EQ(t.progress->text, "1/1");
    EXPECT_EQ(t.items.exp, 100);
    t.Seconds(0.2f);
    EXPECT_FALSE(panel);
}

// The 1 s limit falls inside the 2 s wait. One frame and 0.9 s leave the panel up; 0.15 s more
// passes 1.05 s, so expiry removes it although the task is complete and paid.
TEST(TaskPanel, ACompletionJustBeforeTheEndPaysAndTheEndStillComesFirst) {
    TaskWorld t;
    Task3& task = t.Panel<Task3>();
    Ref<GameObject> panel(task.Object());
    task.taskTime = 1;
    task.killBearsAmount = 1;
    t.Frames(1);
    EXPECT_EQ(t.items.exp, 100);
    t.Seconds(0.9f);
    EXPECT_TRUE(panel);
    t.Seconds(0.15f);   // the time runs out well before the 2 s of the completion
    EXPECT_FALSE(panel);
}

// Two pigs of three fall short of the target, so only the clock can end this task. Its 0.5 s limit
// lies between the checks at 0.45 s and 0.55 s.
TEST(TaskPanel, ExpiryRemovesThePanelUnpaid) {
    TaskWorld t;
    Task1& task = t.Panel<Task1>();
    Ref<GameObject> panel(task.Object());
    task.taskTime = 0.5f;
    task.killPigsAmount = 2;
    t.Seconds(0.45f);
    EXPECT_TRUE(panel);
    t.Seconds(0.1f);
    EXPECT_FALSE(panel);
    EXPECT_EQ(t.items.exp, 0);
    EXPECT_FALSE(t.log->Contains("task1 finished"));
}

// The count jumps from 0 to 3 with a target of 2, so a comparison for equality would miss it. Five
// frames still pay 80 once, and the label shows the real count, 3/2, without clamping.
TEST(TaskPanel, TwoKillsInOneFrameJumpingPastTheTargetComplete) {
    TaskWorld t;
    Task4& task = t.Panel<Task4>();
    t.Frames(1);
    task.killBullsAmount = 3;
    t.Frames(5);
    EXPECT_FALSE(task.canDo);
    EXPECT_EQ(t.items.exp, 80);
    EXPECT_EQ(t.progress->text, "3/2");
}

// Starting from 999.9, the run reaches the target while isRun is held, yet canDo stays true. The
// first frame after isRun is cleared completes the task and pays.
TEST(Task5, KeepsCountingWhileRunningAndCompletesOnlyOnceTheRunStops) {
    TaskWorld t;
    Task5& task = t.Panel<Task5>();
    t.Frames(1);
    EXPECT_EQ(task.player.Get(), &t.move);
    task.runAmount = 999.9f;
    t.move.isRun = true;
    t.w.Service<Input>().Kit().SetAxis("Vertical", 1);
    t.Frames(10);
    EXPECT_EQ(t.progress->text, "1000/1000");
    EXPECT_TRUE(task.canDo);
    t.move.isRun = false;
    t.Frames(1);
    EXPECT_FALSE(task.canDo);
    EXPECT_EQ(t.items.exp, 50);
    EXPECT_TRUE(t.log->Contains("task5 finished"));
}

// Distance needs both isRun and a positive Vertical axis; 0 and -1 add nothing. Two seconds at 15
// units make 30, and the tolerance of 0.3 is worth 0.02 s of running.
TEST(Task5, RunsAt15UnitsPerSecondOnlyWhileHeadingForward) {
    TaskWorld t;
    Task5& task = t.Panel<Task5>();
    t.move.isRun = true;
    t.Seconds(1);
    EXPECT_EQ(task.runAmount, 0) << "the run button held standing still carries the animal nowhere";
    t.w.Service<Input>().Kit().SetAxis("Vertical", -1);
    t.Seconds(1);
    EXPECT_EQ(task.runAmount, 0);
    t.w.Service<Input>().Kit().SetAxis("Vertical", 1);
    t.Seconds(2);
    EXPECT_NEAR(task.runAmount, 30, 0.3f);
    EXPECT_EQ(t.progress->text, std::to_string(static_cast<int>(task.runAmount)) + "/1000");
}

struct DrinkCase {
    const char* name;
    float thirst;
    bool drinking;
    bool completes;
};

class Task6Drink : public testing::TestWithParam<DrinkCase> {};

// Completion needs isDrink together with a nearly full thirst bar: 0.99 passes and 0.98 does not,
// while a full bar without drinking leaves drinkAmount at 0.
TEST_P(Task6Drink, CompletesWhileDrinkingAtFullThirst) {
    TaskWorld t;
    Image& thirst = t.Tagged("thr", "thr").Add<Image>();
    thirst.SetFillAmount(GetParam().thirst);
    DrinkListener& drink = t.w.Spawn("drinkPic").Add<DrinkListener>();
    drink.SetEnabled(false);
    drink.isDrink = GetParam().drinking;
    Task6& task = t.Panel<Task6>();
    t.Frames(1);
    EXPECT_EQ(task.drinkAmount, GetParam().completes ? 1 : 0);
    EXPECT_EQ(!task.canDo, GetParam().completes);
    EXPECT_EQ(task.isdrink.Get(), &drink);
}

INSTANTIATE_TEST_SUITE_P(Thirst, Task6Drink,
                         testing::Values(DrinkCase{"At099", 0.99f, true, true}, DrinkCase{"At098", 0.98f, true, false},
                                         DrinkCase{"Full", 1, true, true}, DrinkCase{"NotDrinking", 1, false, false}),
                         CaseName{});

// The pig is killed while only the goat task is open. That task must ignore the wrong kind of
// animal, and the pig task opened afterwards must start from 0 instead of picking up the earlier
// kill.
TEST(TaskPanel, KillsBeforeThePanelDoNotCount) {
    TaskWorld t;
    Pig& pig = t.Animal<Pig>({0, 0, 2});
    Task7& goats = t.Panel<Task7>();
    t.Frames(1);
    pig.Hurted(500);
    t.Frames(1);
    EXPECT_EQ(goats.killgoatsAmount, 0);
    Task1& pigs = t.Panel<Task1>();
    t.Frames(3);
    EXPECT_EQ(pigs.killPigsAmount, 0);
}

// The generator fills the anchor only when it is empty, so three more frames add nothing. After
// Destroy the old panel is still a child during the next frame, which therefore ends with an empty
// anchor; the frame after that brings the new panel.
TEST(GenerateTasks, KeepsOnePanelUnderTheAnchorAndReplacesItTheFrameAfter) {
    TaskWorld t;
    for (int n = 1; n <= 7; ++n)
        Templates::Register({"task" + std::to_string(n), [n](GameObject& o) { o.SetTag("task" + std::to_string(n)); }});
    GenerateTasks& generator = t.w.Spawn("Tasks").Add<GenerateTasks>([&](GenerateTasks& g) { g.sonPos = t.anchor; });
    t.Frames(1);
    ASSERT_EQ(t.anchor.ChildCount(), 1u);
    GameObject& first = t.anchor.Child(0);
    ASSERT_NE(generator.taskR, nullptr);
    EXPECT_EQ(first.Tag(), generator.taskR->name);
    t.Frames(3);
    EXPECT_EQ(t.anchor.ChildCount(), 1u);
    Destroy(first);
    t.Frames(1);   // the panel goes at the end of this frame
    EXPECT_EQ(t.anchor.ChildCount(), 0u);
    t.Frames(1);
    EXPECT_EQ(t.anchor.ChildCount(), 1u);
}

// With an even draw, 200 calls miss one of the seven names less than once in a billion runs, so a
// failure points to the range drawn. Comparing whole sets also catches a name outside 1 to 7.
TEST(GenerateTasks, DrawsEveryTaskOneToSeven) {
    TaskWorld t;
    for (int n = 1; n <= 7; ++n) Templates::Register({"task" + std::to_string(n), [](GameObject&) {}});
    GenerateTasks& generator = t.w.Spawn("Tasks").Add<GenerateTasks>([&](GenerateTasks& g) { g.sonPos = t.anchor; });
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        generator.SS();
        seen.insert(generator.taskR->name);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"task1", "task2", "task3", "task4", "task5", "task6", "task7"}));
}

}  // namespace
}  // namespace prowl::test
