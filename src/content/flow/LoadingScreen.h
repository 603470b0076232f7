// The pieces of the start-up and loading screens: backdrop, title, bar, label, hint and a turning model.
#pragma once

#include <span>
#include <string>

#include "content/art/Animals.h"
#include "engine/Math.h"

namespace prowl {

class GameObject;
class Scene;
class Slider;
class Text;

/// A camera and the canvas "LoadingCanvas" covered by the painted backdrop, darkened by
/// `dim` (0 none, 1 black), with the game's name at the top when `withTitle`. Returns the canvas.
GameObject& LoadingBackdrop(Scene& s, float dim, bool withTitle);

/// A bar across the bottom of the canvas: a slider object `name` with values 0 to
/// `maxValue`, drawn as a filled track; players cannot drag it.
Slider& LoadingBar(GameObject& canvas, std::string name, float maxValue, Vec2 size = {720, 22});
/// The percent label right of the bar, object `name`, reading `text` until written.
Text& LoadingLabel(GameObject& canvas, std::string name, std::string text);
/// A line of advice above the bar, one of the game's hints picked at random.
Text& HintLine(GameObject& canvas);
/// Every hint HintLine may pick.
std::span<const char* const> LoadingHints();
/// A card in the middle of the canvas with `caption` over it and `detail` under it, showing
/// the animal `kind` turning slowly (the predator in the worn skin). The model stands apart on a preview layer and is drawn
/// by a camera of its own into the card's picture.
void ModelCard(Scene& s, GameObject& canvas, AnimalKind kind, std::string caption, std::string detail);

}  // namespace prowl
