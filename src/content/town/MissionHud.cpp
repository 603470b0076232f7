// The mission scene's HUD and panels.
#include "content/town/MissionHud.h"

#include <string>

#include "content/town/MissionUi.h"
#include "content/ui/UiKit.h"
#include "engine/World.h"
#include "engine/input/ControlButton.h"
#include "engine/input/Joystick.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/StaticClass.h"
#include "game/missions/GameMenuHandler.h"
#include "game/missions/LevelMasterHandler.h"
#include "game/player/FollowCamera.h"

namespace prowl {
namespace {

using namespace MissionStyle;

// A round control fed to the kit under `kitButton`, with an icon.
void ControlCircle(GameObject& parent, std::string name, const char* kitButton, Vec2 position, float size, const char* icon,
                   Color color) {
    // Anchored to the bottom right corner, so x is negative: -120 lies 120 units in from the right
    // edge at any screen width.
    GameObject& o = UiElement(parent, name, {1, 0}, position, {size, size});
    UiPicture(o, "circle", color);
    // The object's name and the kit button are separate: "AttackButton" feeds "g". Code that reads
    // the input depends on the second.
    o.Add<ControlButton>([&](ControlButton& b) { b.buttonName = kitButton; });
    // The icon ignores presses so that they land on the disc, which holds the ControlButton.
    UiPicture(UiElement(o, name + "Icon", {0.5f, 0.5f}, {0, 0}, {size * 0.55f, size * 0.55f}), icon).raycastTarget = false;
}

GameObject& Badge(GameObject& hud, const std::string& name, const char* caption, Color color) {
    // Both badges take this same spot and would lie on top of each other. Neither is hidden here;
    // the choice between them is left to whoever holds `ding` and `ding1`.
    GameObject& badge = UiElement(hud, name, {0, 1}, {110, -110}, {190, 56});
    // Badges let presses through, so a camera drag may begin on one.
    UiPicture(badge, "rounded", Color{0, 0, 0, 0.45f}).raycastTarget = false;
    UiPicture(UiElement(badge, name + "Icon", {0, 0.5f}, {30, 0}, {40, 40}), "icon.paw", color).raycastTarget = false;
    UiLabel(UiElement(badge, name + "Name", {0.5f, 0.5f}, {22, 0}, {130, 44}), caption, 26, TextAlign::MiddleLeft);
    return badge;
}

GameObject& Controls(GameObject& hud, GameMenuHandler& menu) {
    // Made before the other controls so it lies beneath them: the stick and buttons get their
    // presses first, and what they leave goes to the camera.
    GameObject& drag = UiStretched(hud, "CameraDrag");
    // Fully transparent but still an Image, which gives the drag area something for a press to
    // hit.
    drag.Add<Image>([](Image& im) { im.color = Color{0, 0, 0, 0}; });
    drag.Add<CameraDragArea>();

    // The joystick and the action buttons, which an objective may hide together.
    GameObject& controls = UiStretched(hud, "mobileControls");
    GameObject& stick = UiElement(controls, "Joystick", {0, 0}, {170, 170}, {220, 220});
    UiPicture(stick, "joystick", Color{0.1f, 0.12f, 0.16f, 0.45f});
    GameObject& knob = UiElement(stick, "JoystickKnob", {0.5f, 0.5f}, {0, 0}, {90, 90});
    // A press on the knob has to reach the stick behind it, where the Joystick component is.
    UiPicture(knob, "knob", Color{1, 1, 1, 0.8f}).raycastTarget = false;
    stick.Add<Joystick>([&](Joystick& j) { j.handle = knob.Get<RectTransform>(); });

    // Dark discs, so the white icons read over the pale pavements as well as the asphalt.
    ControlCircle(controls, "AttackButton", "g", {-120, 125}, 150, "icon.bite", Color{0.85f, 0.25f, 0.15f, 0.7f});
    ControlCircle(controls, "jumpButton", "jumpButton", {-285, 95}, 100, "icon.jump", Color{0.1f, 0.12f, 0.16f, 0.55f});
    ControlCircle(controls, "runButton", "runButton", {-130, 300}, 100, "icon.run", Color{0.1f, 0.12f, 0.16f, 0.55f});

    // Hangs from the HUD and not from `controls`, so an objective that hides the controls leaves
    // the player able to pause.
    GameObject& pause = UiElement(hud, "Pause", {1, 1}, {-50, -50}, {64, 64});
    UiPicture(pause, "icon.pause");
    pause.Add<Button>().BindOperation(menu, "OnButton", std::string("Pause"));
    return controls;
}

}  // namespace

// StaticClass::levelIndex must already hold the mission being played, because the win panel is
// laid out from it once, here. The pointers handed out do not own anything; the objects belong to
// the world.
MissionHud BuildMissionHud(World& world, GameMenuHandler& menu) {
    MissionHud out;
    GameObject& hud = UiCanvas(world, "MissionHud", 10);
    out.mobileControls = &Controls(hud, menu);
    out.ding = &Badge(hud, "ding", "鹿", Color::Rgb(200, 150, 100));
    out.ding1 = &Badge(hud, "ding1", "梅花鹿", Color::Rgb(230, 140, 80));

    // The higher order, 20 against the HUD's 10, draws the panels over the controls.
    GameObject& panels = UiCanvas(world, "MissionPanels", 20);
    const Vec2 wide{260, 70};

    GameObject& objective = MissionPanel(panels, "objectiveScreen", {680, 400});
    MissionText(objective, "ObjectiveTitle", {0, 140}, {600, 50}, "任务目标", 40, Accent);
    // Left empty; the mission's text is written later through `objectiveStatement`.
    GameObject& statement = MissionText(objective, "objectiveStatement", {0, 55}, {620, 80}, "", 28);
    statement.Get<Text>()->wrap = true;  // a mission's objective may take two lines
    MissionText(objective, "ObjectiveControls", {0, -30}, {640, 60},
                "WASD 移动  Shift 奔跑  空格 跳跃  G 攻击  E 任务按钮  拖动画面转镜头", 20, Color{1, 1, 1, 0.7f});
    NameButton(objective, "ObjectiveOK", {0, -125}, wide, "开始任务", Accent, menu);
    out.objectiveScreen = &objective;
    out.objectiveStatement = statement.Get<Text>();

    GameObject& pause = MissionPanel(panels, "pauseMenu", {600, 470});
    MissionText(pause, "PauseTitle", {0, 175}, {500, 50}, "暂停", 40, Accent);
    out.music = &MissionSlider(pause, "music", {0, 100}, "音乐", 0);
    out.sensitivity = &MissionSlider(pause, "sensitivity", {0, 40}, "镜头灵敏度", 0.5f);
    NameButton(pause, "Resume", {0, -45}, wide, "继续", Accent, menu);
    // Two buttons 260 wide at -140 and 140 leave a gap of 20 between them. "Restart" and
    // "MainMenu" recur on other panels: the menu receives just the name, so the same name has to
    // mean the same action everywhere.
    NameButton(pause, "Restart", {-140, -140}, wide, "重新开始", Calm, menu);
    NameButton(pause, "MainMenu", {140, -140}, wide, "主菜单", Calm, menu);
    out.pauseMenu = &pause;

    GameObject& win = MissionPanel(panels, "levelWin", {640, 440});
    MissionText(win, "WinTitle", {0, 150}, {560, 60}, "任务完成！", 48, Color::Rgb(130, 230, 120));
    MissionText(win, "WinReward", {0, 80}, {560, 44}, "+100 任务币", 32, MissionCoin);
    GameObject& unlocked = MissionText(win, "UnlockedCaption", {-60, 20}, {300, 44}, "新解锁任务：", 28);
    GameObject& customs = MissionText(win, "customs", {110, 20}, {120, 44}, "无", 32, Accent);
    out.customs = customs.Get<Text>();
    NameButton(win, "Restart", {-140, -160}, wide, "重新开始", Calm, menu);
    GameObject& mainMenu = NameButton(win, "MainMenu", {140, -160}, wide, "主菜单", Calm, menu);
    // Missions count from 1, so with ten of them mission 9 still offers a next one and mission 10
    // takes this branch.
    if (StaticClass::levelIndex >= LevelMasterHandler::MissionCount) {
        // The last mission opens none, and its "Next" leads to the main menu.
        unlocked.SetActive(false);
        // Hidden and not left out, so `out.customs` points at a real Text in both cases and can be
        // written to without a check.
        customs.SetActive(false);
        mainMenu.SetActive(false);
        MissionText(win, "AllDone", {0, 20}, {560, 44}, "十个任务全部完成！", 30, Accent);
        // Both branches name the button "Next" and differ only in caption; the menu decides where
        // it leads.
        NameButton(win, "Next", {0, -65}, wide, "返回主菜单", Accent, menu);
    } else {
        NameButton(win, "Next", {0, -65}, wide, "下一关", Accent, menu);
    }
    out.levelWin = &win;

    GameObject& over = MissionPanel(panels, "gameover", {600, 360});
    MissionText(over, "GameOverTitle", {0, 100}, {520, 60}, "任务失败", 48, Danger);
    out.failReason = MissionText(over, "FailReason", {0, 30}, {540, 44}, "", 28).Get<Text>();
    NameButton(over, "Restart", {-140, -60}, wide, "重新开始", Accent, menu);
    NameButton(over, "MainMenu", {140, -60}, wide, "主菜单", Calm, menu);
    out.gameover = &over;

    // Hidden last, once the texts and sliders have been picked out of them. The pointers in `out`
    // stay good while a panel is inactive.
    for (GameObject* panel : {&objective, &pause, &win, &over}) panel->SetActive(false);
    return out;
}

}  // namespace prowl
