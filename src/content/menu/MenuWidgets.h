// The menu's look: its colours and the pieces its panels are made of.
#pragma once

#include <string>

#include "content/ui/UiKit.h"

namespace prowl {

class GameObject;

namespace MenuStyle {
inline const Color Backdrop{0.02f, 0.04f, 0.03f, 0.62f};
inline const Color Card = Color::Rgb(34, 44, 40);
inline const Color Inset = Color::Rgb(52, 64, 58);
inline const Color Accent = Color::Rgb(236, 170, 60);
inline const Color Gold = Color::Rgb(250, 204, 72);
inline const Color Green = Color::Rgb(96, 170, 88);
inline const Color Muted = Color::Rgb(190, 200, 192);
inline const Color Warning = Color::Rgb(214, 72, 60);
}  // namespace MenuStyle

/// A rounded card of `size` centred on its parent at `position`.
GameObject& MenuCard(GameObject& parent, std::string name, Vec2 position, Vec2 size, Color color = MenuStyle::Card);
/// A heading on a card, `y` below the card's top edge.
Text& MenuHeading(GameObject& card, std::string name, std::string text, float y = 44);
/// A round close button with a cross, at the card's top-right corner.
GameObject& MenuCloseButton(GameObject& card, std::string name);
/// A coin and a gold label named `labelName`, centred at `position` on `parent`.
Text& MenuGoldCounter(GameObject& parent, std::string labelName, Vec2 position, int size = 30);
/// A rounded button anchored at `anchor` of its parent: an icon (may be null) on its left
/// and a caption, each named after the button.
GameObject& MenuButton(GameObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size, std::string caption,
                       const char* icon, Color color = MenuStyle::Accent, int captionSize = 30);
/// A label that lets presses through, `size` units, centred at `position`.
Text& MenuText(GameObject& parent, std::string name, std::string text, Vec2 position, Vec2 size, int fontSize,
               Color color = Color::White(), TextAlign align = TextAlign::MiddleCenter);

}  // namespace prowl
