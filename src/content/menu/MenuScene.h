// The scene "Menu": the main menu over its lit set, and the menu's templates.
#pragma once

namespace prowl {

class Scene;

/// Registers "Menu" and the templates it makes, and, while the game has no loading screens
/// of its own, "Loading" and "LoadLvMode" as plain hand-overs to "GameScene" and "LevelMode".
void RegisterMenuContent();

/// Builds the menu into `scene`; its art is made on first use (see PrepareMenu).
void BuildMenuScene(Scene& scene);

}  // namespace prowl
