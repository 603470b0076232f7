// The player's HUD: stat bars, level, controls, eat and drink, warnings, pause and death panels.
#pragma once

#include <memory>

namespace prowl {

class AudioClip;
class GameObject;
class Items;
class Move;

inline constexpr const char* PlayerHudTemplate = "PlayerHud";

/// Builds the template "PlayerHud" under `root`, a full-screen canvas. Names scenes and
/// scenarios rely on:
///  - stat bars tagged "hp", "hug", "thr", "ep" (filled images, full), each on a backing
///    with an icon; the level label "lvtext" and the experience slider "exp";
///  - "Joystick", and the control buttons "runButton", "jumpButton", "creepButton",
///    "atkButton" and "eatButton" (hidden by its size, 0 × 0; shown at 80 × 80), the eat bar
///    "eatprogress" (tag "eatprogress", scale 0 until shown), "HowlBt" (also clicked by
///    the kit button "howlButton"), "SoundBt", "PauseBt";
///  - the drink button "drinkPic" (tag "drinkbar"; also held by the kit button
///    "drinkButton") with its bar "drinkBar";
///  - "Minimap" below the pause and sound buttons, with its legend "MapLegend";
///  - "NeedWarnings" with the warnings "hugNotice" and "thrstyNotice" beside their bars, and
///    the alarm that pulses the low health, hunger and thirst bars with a warning sound;
///  - "LevelUpNotice" above the middle (scale 0 until the level rises) with its line
///    "LevelUpText";
///  - the pause panel "PauseBG" with "ResumeBt" and "PauseBackBt";
///  - the death panel "diePic" with the cause line "DeathReason", "FuHuoBt" (greyed with
///    "需要复活币" without a coin), its coin label "FHB", "ReStartBt", "BackMenuBt", the
///    run's worth "RunWorth" and the payout label "credittxt" (scale 0 until paid);
///  - "CameraDrag" under everything else: dragging the screen orbits the follow camera.
void BuildPlayerHud(GameObject& root);

/// Hands the HUD's panels, bars and sound pictures to the controller and the experience
/// keeper, and binds the buttons: "PauseBt" Pause, "ResumeBt" Resume, "PauseBackBt"
/// BackToMenu, "FuHuoBt" UseFHB, "HowlBt" Howl, "SoundBt" SoundControll (all of Move);
/// "ReStartBt" ReStart and "BackMenuBt" BackToMenu (of Items).
void ConnectPlayerHud(GameObject& hud, Move& move, Items& items);

/// The eat button at 80 × 80 and its bar shown, as the carcass prompt shows them.
void ShowEatPrompt(GameObject& hud);

/// The HUD's own sounds, among the scene's assets: "warning" for a need running low.
struct HudSounds {
    std::shared_ptr<const AudioClip> warning;
};
const HudSounds& HudSoundClips();

}  // namespace prowl
