// "Effects": the particle demo: the effect kit's effects one at a time on a stage, changed by a click.
#pragma once

namespace prowl {

class Scene;

/// A night stage with the selected effect made again and again in its middle, its caption,
/// buttons for the previous and next effect (a click on the stage is "next" too) and a way
/// back to the menu.
void BuildEffects(Scene& scene);

/// Registers the effect templates and the scene "Effects".
void RegisterEffectsContent();

}  // namespace prowl
