// The start-up and loading scenes: "Boot", "FirstLoad", "Loading" and "LoadLvMode".
#pragma once

namespace prowl {

/// "Boot", the first scene: the persistent pieces and the host-gated loader "Quen_LoadGame"
/// with its bar "slider", which opens "FirstLoad" once the host has finished starting.
/// "FirstLoad": the splash (the game's name over the painted landscape) with the bar
/// "progressBar" and its label "progressAmount", run by the object "FirstLoad", which opens
/// "Menu". "Loading" and "LoadLvMode": the loading screens of free roam and of a level, with
/// the bar "rogressbar", the label "progresstext", a hint, and the mode's animal (the
/// predator; the level's target) turning in a card; run by "LoadScene" and "LoadLvMode".
void RegisterFlowScenes();

}  // namespace prowl
