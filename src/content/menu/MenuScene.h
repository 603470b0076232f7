// The scene "Menu": the main menu over its lit set, and the menu's templates.
#pragma once

namespace prowl {

class Scene;

/// Registers "Menu" and the templates it makes.
void RegisterMenuContent();

/// Builds the menu into `scene`; its art is made on first use (see PrepareMenu).
void BuildMenuScene(Scene& scene);

}  // namespace prowl
