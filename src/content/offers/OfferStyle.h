// The offers' look: colours and the pieces gift panels, icons and pop-ups are made of.
#pragma once

#include <string>

#include "content/ui/UiKit.h"

namespace prowl {

class Button;
class GameObject;

namespace OfferStyle {
inline const Color Backdrop{0.02f, 0.02f, 0.04f, 0.66f};
inline const Color Card = Color::Rgb(118, 34, 38);
inline const Color Inset = Color::Rgb(84, 22, 28);
inline const Color Trim = Color::Rgb(250, 204, 72);
inline const Color Gold = Color::Rgb(250, 204, 72);
inline const Color Green = Color::Rgb(96, 170, 88);
inline const Color Revival = Color::Rgb(240, 110, 110);
inline const Color Light = Color::Rgb(255, 236, 200);
inline const Color Dark = Color::Rgb(24, 26, 32);
}  // namespace OfferStyle

/// A gift card of `size` centred on `parent`, with a gold trim and a title at its top.
GameObject& OfferCard(GameObject& parent, std::string name, Vec2 size, std::string title);
/// A round button with a cross at the card's top-right corner.
Button& OfferCloseButton(GameObject& card, std::string name);
/// A rounded button with a caption, centred on `parent` at `position`.
Button& OfferButton(GameObject& parent, std::string name, Vec2 position, Vec2 size, std::string caption, Color color);
/// A label that lets presses through, centred at `position`, wrapping at its width.
Text& OfferText(GameObject& parent, std::string name, std::string text, Vec2 position, Vec2 size, int fontSize,
                Color color = Color::White());

}  // namespace prowl
