// The UI pieces both mission scenes are made of: panels, cards, named buttons and sliders.
#pragma once

#include <string>

#include "engine/Math.h"

namespace prowl {

class Component;
class GameObject;

namespace MissionStyle {
inline constexpr Color Accent = Color::Rgb(240, 150, 40);
inline constexpr Color Calm = Color::Rgb(70, 140, 200);
inline constexpr Color Danger = Color::Rgb(210, 70, 60);
inline constexpr Color Card = Color::Rgb(36, 40, 52, 0.94f);
inline constexpr Color Shade{0, 0, 0, 0.55f};
inline constexpr Color Gold = Color::Rgb(255, 206, 70);
/// The mission coins ("任务币"), tinted apart from the main menu's gold: they are not the same purse.
inline constexpr Color MissionCoin = Color::Rgb(120, 220, 200);
}  // namespace MissionStyle

/// A panel covering its parent with a shade, and a card of `size` at `card` from its middle.
/// The panel's buttons and texts go straight under it (their names are found as
/// "panel/Button"), placed from the panel's middle.
GameObject& MissionPanel(GameObject& parent, std::string name, Vec2 size, bool shade = true, Vec2 card = {});
/// A title or line of text centred at `position` on its parent.
GameObject& MissionText(GameObject& parent, std::string name, Vec2 position, Vec2 size, std::string text, int fontSize,
                        Color color = Color::White());
/// A caption button of the mode's caption size (its caption "PlayCaption", as UiCaptionButton
/// names it).
GameObject& MissionButton(GameObject& parent, std::string name, Vec2 position, Vec2 size, std::string caption, Color color,
                          int captionSize = 26);
/// A mission button whose click calls `operation` of `target` with the button's own name.
GameObject& NameButton(GameObject& parent, std::string name, Vec2 position, Vec2 size, std::string caption, Color color,
                       Component& target, const char* operation = "OnButton");
/// A slider of 0..1 at `value` with its bar, fill and knob, and its caption to the left; the
/// parts carry the slider's name ("musicKnob").
GameObject& MissionSlider(GameObject& parent, std::string name, Vec2 position, std::string caption, float value);

}  // namespace prowl
