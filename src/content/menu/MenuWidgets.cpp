// The menu's panel pieces.
#include "content/menu/MenuWidgets.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace prowl {

// Composes the menu's cards, headings, buttons and counters from the UiKit primitives, each
// function making an element under the given parent and dressing it. Nothing is kept here: the
// caller gets back the object or label to fill, move or bind. Child names are derived from the
// caller's name, so that name has to be unique where objects are looked up by it.
GameObject& MenuCard(GameObject& parent, std::string name, Vec2 position, Vec2 size, Color color) {
    GameObject& o = UiElement(parent, std::move(name), {0.5f, 0.5f}, position, size);
    UiPicture(o, "rounded", color);
    return o;
}

Text& MenuHeading(GameObject& card, std::string name, std::string text, float y) {
    return UiLabel(UiElement(card, std::move(name), {0.5f, 1}, {0, -y}, {600, 56}), std::move(text), 38,
                   TextAlign::MiddleCenter, MenuStyle::Accent);
}

// The name is passed on by copy because it is needed again for the cross. With its centre 34 units
// in from the corner and a width of 52, the circle keeps 8 units from the card's edges.
GameObject& MenuCloseButton(GameObject& card, std::string name) {
    GameObject& o = UiElement(card, name, {1, 1}, {-34, -34}, {52, 52});
    UiPicture(o, "circle", MenuStyle::Inset);
    o.Add<Button>([](Button& b) { b.spriteState.pressedSprite = GeneratedSprite("ring"); });
    UiIcon(o, name + "Cross", "icon.close", {0, 0}, 30, MenuStyle::Muted);
    return o;
}

Text& MenuGoldCounter(GameObject& parent, std::string labelName, Vec2 position, int size) {
    const float h = static_cast<float>(size) * 1.6f;
    const float coin = h * 0.8f;
    UiIcon(parent, labelName + "Coin", "icon.gold", {position.x - 40, position.y}, coin, MenuStyle::Gold);
    // The coin's right edge is at x - 40 + coin / 2 and the label's left edge at x - 32 + coin /
    // 2, so the gap is 8 units at any size.
    return MenuText(parent, std::move(labelName), "0", {position.x - 32 + coin * 0.5f + 80, position.y}, {160, h}, size,
                    MenuStyle::Gold, TextAlign::MiddleLeft);
}

GameObject& MenuButton(GameObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size, std::string caption,
                       const char* icon, Color color, int captionSize) {
    GameObject& o = UiElement(parent, name, anchor, position, size);
    UiPicture(o, "rounded", color);
    o.Add<Button>([](Button& b) { b.spriteState.pressedSprite = GeneratedSprite("frame"); });
    const float iconSize = std::min(size.y * 0.6f, 48.0f);
    float captionX = 0;
    // With an icon the caption moves right and narrows by twice that shift, so its box still ends
    // at the button's right edge. A 300 by 80 button has a 48 unit icon, a shift of 30 and a
    // caption 240 wide, from -90 to 150. A null icon leaves the caption centred over the full
    // width.
    if (icon) {
        UiIcon(o, name + "Icon", icon, {-size.x * 0.5f + iconSize * 0.5f + 22, 0}, iconSize);
        captionX = iconSize * 0.5f + 6;
    }
    MenuText(o, name + "Caption", std::move(caption), {captionX, 0}, {size.x - 2 * captionX, size.y}, captionSize);
    return o;
}

Text& MenuText(GameObject& parent, std::string name, std::string text, Vec2 position, Vec2 size, int fontSize, Color color,
               TextAlign align) {
    return UiLabel(UiElement(parent, std::move(name), {0.5f, 0.5f}, position, size), std::move(text), fontSize, align, color);
}

}  // namespace prowl
