// The offers' pieces.
#include "content/offers/OfferStyle.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace prowl {

using namespace OfferStyle;

// Puts together the cards, buttons and texts that the offer dialogs share, on top of the UiKit
// helpers. A builder hangs one object on its parent, dresses it and returns a reference, so the
// caller can add children or hand the button to a dialog. OfferCloseButton reads the size back
// from the card's own rect, so the card needs its final size before the cross is added.
GameObject& OfferCard(GameObject& parent, std::string name, Vec2 size, std::string title) {
    GameObject& card = UiElement(parent, name, {0.5f, 0.5f}, {0, 0}, size);
    UiPicture(card, "rounded", Card);
    UiPicture(UiStretched(card, name + "Trim"), "frame", Trim).raycastTarget = false;
    // On a card 620 × 460 the title is centred at y = 182 and 480 wide, which ends it short of the
    // close button's disc.
    OfferText(card, name + "Title", std::move(title), {0, size.y / 2 - 48}, {size.x - 140, 60}, 40, Gold);
    return card;
}

Button& OfferCloseButton(GameObject& card, std::string name) {
    // Without a rect the size counts as zero and the button lands near the card's middle. On a 620
    // × 460 card its centre is (298, 218), so the disc sticks out 20 past both edges.
    const Vec2 size = card.Get<RectTransform>() ? card.Get<RectTransform>()->sizeDelta : Vec2{0, 0};
    GameObject& o = UiElement(card, name, {0.5f, 0.5f}, {size.x / 2 - 12, size.y / 2 - 12}, {64, 64});
    UiPicture(o, "circle", Dark);
    Button& button = o.Add<Button>([](Button& b) { b.spriteState.pressedSprite = GeneratedSprite("ring"); });
    UiIcon(o, name + "Cross", "icon.close", {0, 0}, 34, Light);
    return button;
}

Button& OfferButton(GameObject& parent, std::string name, Vec2 position, Vec2 size, std::string caption, Color color) {
    GameObject& o = UiElement(parent, name, {0.5f, 0.5f}, position, size);
    UiPicture(o, "rounded", color);
    Button& button = o.Add<Button>([](Button& b) { b.spriteState.pressedSprite = GeneratedSprite("frame"); });
    UiLabel(UiStretched(o, name + "Caption"), std::move(caption), 32);
    return button;
}

Text& OfferText(GameObject& parent, std::string name, std::string text, Vec2 position, Vec2 size, int fontSize, Color color) {
    Text& t = UiLabel(UiElement(parent, std::move(name), {0.5f, 0.5f}, position, size), std::move(text), fontSize,
                      TextAlign::MiddleCenter, color);
    t.wrap = true;
    return t;
}

}  // namespace prowl
