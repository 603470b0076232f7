// TaskPanel and Task1..Task7: the timed free-roam tasks, one behaviour per task kind.
#pragma once

#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace prowl {

class DrinkListener;
class Image;
class Items;
class Move;
class Text;

/// A task panel made by GenerateTasks from the template "taskN". Layout it expects: the
/// panel's first child's first child holds the progress label, whose first child holds the
/// timer label; "TaskFinished" (an image) and "finsishText2" (a text) lie somewhere below.
///
/// Every frame: the kind's own step (Task5, Task6); the time left falls by the frame time
/// and at 0 the panel goes at the end of the frame; the timer label shows "MM:SS" of the
/// whole seconds left; the progress label shows the progress and the kind's suffix; when the
/// progress equals the target exactly (once, `canDo`), the panel logs "taskN finished",
/// shows the finished mark and "<addExp>XP", pays `addExp` through Items.LevelUp and goes
/// 2 seconds later, or earlier if its time runs out meanwhile. A kill task rings its kind
/// on the HUD's map while it is shown.
class TaskPanel : public Behaviour {
    PROWL_COMPONENT(TaskPanel, Behaviour)
public:
    int targetAmount = 0;
    float taskTime = 0;     ///< seconds left
    bool canDo = true;      ///< the reward has not been paid yet
    int addExp = 0;
    Ref<Image> taskfinish;  ///< "TaskFinished", hidden by scale until completion
    Ref<Text> exp;          ///< "finsishText2", shows the reward
    Ref<Items> it;          ///< the experience keeper on "GameManager"

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    static void Bind(Binder& b);

    /// "MM:SS" of the whole seconds in `seconds` (300 → "05:00", 299.5 → "04:59").
    static std::string TimerText(float seconds);

protected:
    /// What sets one task kind apart: its number, suffix and defaults.
    struct Kind {
        int number;
        std::string_view suffix;
        int targetAmount;
        float taskTime;
        int addExp;
        std::string_view prey = {};   ///< the tag of the kind to kill, ringed on the map while shown
    };
    explicit TaskPanel(const Kind& kind);

    /// Runs before the countdown (Task5 counts the run, Task6 the drink).
    virtual void Track(float dt) { (void)dt; }
    /// The progress as the label shows it.
    virtual int Progress() const = 0;
    /// The progress has reached the target. Two kills counted in one frame may jump past
    /// it, so passing it counts too.
    virtual bool Reached() const { return Progress() >= targetAmount; }

private:
    void Complete();

    const Kind& kind_;
    bool warnedLayout_ = false;
};

/// Kill pigs; Pig raises `killPigsAmount` at death.
class Task1 : public TaskPanel {
    PROWL_COMPONENT(Task1, TaskPanel)
public:
    /// number, suffix, targetAmount, taskTime, addExp, prey
    static constexpr Kind Defaults{1, "/3", 3, 300, 80, "pig"};
    int killPigsAmount = 0;
    Task1();
    static void Bind(Binder& b);

protected:
    int Progress() const override { return killPigsAmount; }
};

/// Kill wolves.
class Task2 : public TaskPanel {
    PROWL_COMPONENT(Task2, TaskPanel)
public:
    /// number, suffix, targetAmount, taskTime, addExp, prey
    static constexpr Kind Defaults{2, "/3", 3, 240, 80, "wolf"};
    int killWolvesAmount = 0;
    Task2();
    static void Bind(Binder& b);

protected:
    int Progress() const override { return killWolvesAmount; }
};

/// Kill a bear.
class Task3 : public TaskPanel {
    PROWL_COMPONENT(Task3, TaskPanel)
public:
    /// number, suffix, targetAmount, taskTime, addExp, prey
    static constexpr Kind Defaults{3, "/1", 1, 180, 100, "bear"};
    int killBearsAmount = 0;
    Task3();
    static void Bind(Binder& b);

protected:
    int Progress() const override { return killBearsAmount; }
};

/// Kill bulls.
class Task4 : public TaskPanel {
    PROWL_COMPONENT(Task4, TaskPanel)
public:
    /// number, suffix, targetAmount, taskTime, addExp, prey
    static constexpr Kind Defaults{4, "/2", 2, 150, 80, "bull"};
    int killBullsAmount = 0;
    Task4();
    static void Bind(Binder& b);

protected:
    int Progress() const override { return killBullsAmount; }
};

/// Run 1000 units: 15 per second while the player's `isRun` is set and the animal heads
/// forward ("Vertical" above 0), so holding the run button standing still counts nothing. The amount is clamped to
/// 1000 before each frame's increment, so a player still running past it completes the task
/// only in the first frame without running.
class Task5 : public TaskPanel {
    PROWL_COMPONENT(Task5, TaskPanel)
public:
    /// number, suffix, targetAmount, taskTime, addExp, prey
    static constexpr Kind Defaults{5, "/1000", 1000, 200, 50};
    static constexpr float RunCap = 1000;
    float runAmount = 0;
    Ref<Move> player;   ///< the controller of the object tagged "Player"

    Task5();
    void Start() override;
    static void Bind(Binder& b);

protected:
    void Track(float dt) override;
    int Progress() const override { return static_cast<int>(runAmount); }
    /// Equality after the clamp: a player still running past 1000 completes once the run stops.
    bool Reached() const override { return runAmount == static_cast<float>(targetAmount); }
};

/// Drink to full thirst: done in the frame the drink button is held with thirst at 0.99 or more.
class Task6 : public TaskPanel {
    PROWL_COMPONENT(Task6, TaskPanel)
public:
    /// number, suffix, targetAmount, taskTime, addExp, prey
    static constexpr Kind Defaults{6, "/1", 1, 150, 50};
    int drinkAmount = 0;
    Ref<DrinkListener> isdrink;   ///< found anew every frame

    Task6();
    static void Bind(Binder& b);

protected:
    void Track(float dt) override;
    int Progress() const override { return drinkAmount; }
};

/// Kill goats.
class Task7 : public TaskPanel {
    PROWL_COMPONENT(Task7, TaskPanel)
public:
    /// number, suffix, targetAmount, taskTime, addExp, prey
    static constexpr Kind Defaults{7, "/2", 2, 150, 60, "goat"};
    int killgoatsAmount = 0;
    Task7();
    static void Bind(Binder& b);

protected:
    int Progress() const override { return killgoatsAmount; }
};

}  // namespace prowl
