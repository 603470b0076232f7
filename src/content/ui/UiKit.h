// Small builders for screen-space UI: the pieces every HUD, panel and menu is made of.
#pragma once

#include <string>

#include "engine/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace prowl {

class GameObject;
class World;

/// A root canvas filling the screen, drawn by `sortingOrder` (higher on top).
GameObject& UiCanvas(World& world, std::string name, int sortingOrder);
/// A child element of `size` canvas units, anchored at `anchor` of its parent (0..1 each way)
/// and placed `position` units from there.
GameObject& UiElement(GameObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size);
/// A child element that covers its parent.
GameObject& UiStretched(GameObject& parent, std::string name);
/// A picture the renderer draws from its kind ("rounded", "circle", "icon.heart"...).
SpriteHandle GeneratedSprite(const char* kind);
Image& UiPicture(GameObject& o, const char* kind, Color color = Color::White());
/// A dim layer of `color` over the whole of `parent` that takes every press under it: a panel's background.
GameObject& UiBackdrop(GameObject& parent, std::string name, Color color);
/// A picture from the icon set ("icon.gold"), `size` square, centred on `parent` at
/// `position`, that lets presses through.
Image& UiIcon(GameObject& parent, std::string name, const char* icon, Vec2 position, float size,
              Color color = Color::White());
/// A one-line label that lets presses through to what lies below it.
Text& UiLabel(GameObject& o, std::string text, int size, TextAlign align = TextAlign::MiddleCenter,
              Color color = Color::White());
/// A rounded button of `color` with a caption ("<name>Caption", so buttons side by side keep
/// names of their own), centred on its parent at `position`.
GameObject& UiCaptionButton(GameObject& parent, std::string name, Vec2 position, Vec2 size, std::string caption,
                            Color color, int captionSize = 28);

}  // namespace prowl
