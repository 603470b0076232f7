// "PlayerTest": the predator on the landscape with its HUD, for trying the player animal alone.
#pragma once

namespace prowl {

/// Registers the scene "PlayerTest": the game's landscape (waters "wc1" and "wc2"), three
/// spawn points in its central clearing, and the player rig. With no carcasses about, the
/// eat button is shown from the start so eating can be tried, and a fresh store that is not
/// the player's save (`--fresh`, tests) is given three revival coins so the revival can be.
void RegisterPlayerTestScene();

}  // namespace prowl
