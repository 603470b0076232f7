// The mission scene's screen: on-screen controls, character badges, and the four panels.
#pragma once

namespace prowl {

class GameMenuHandler;
class GameObject;
class Text;
class World;

/// What the mission scene's behaviours are wired to.
struct MissionHud {
    GameObject* objectiveScreen = nullptr;
    Text* objectiveStatement = nullptr;
    GameObject* pauseMenu = nullptr;
    GameObject* levelWin = nullptr;
    Text* customs = nullptr;
    GameObject* gameover = nullptr;
    Text* failReason = nullptr;    ///< the game-over panel's line on how the mission was lost
    GameObject* music = nullptr;        ///< the pause panel's sliders
    GameObject* sensitivity = nullptr;
    GameObject* ding = nullptr;         ///< the first character's badge
    GameObject* ding1 = nullptr;        ///< the second character's
    GameObject* mobileControls = nullptr;  ///< the joystick and the action buttons
};

/// The canvas "MissionHud": a drag area that aims the camera, "mobileControls" (the joystick,
/// "AttackButton" for the kit button "g", "jumpButton", "runButton"), "Pause" and the badges; the canvas
/// "MissionPanels" over it with "objectiveScreen", "pauseMenu", "levelWin" and "gameover",
/// all hidden. Every panel button calls `menu`'s OnButton with its own name.
MissionHud BuildMissionHud(World& world, GameMenuHandler& menu);

}  // namespace prowl
