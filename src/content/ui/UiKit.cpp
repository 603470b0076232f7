// Small builders for screen-space UI.
#include "content/ui/UiKit.h"

#include "content/ui/SpriteArt.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace prowl {

GameObject& UiCanvas(World& world, std::string name, int sortingOrder) {
    GameObject& canvas = world.Spawn(std::move(name));
    canvas.Add<Canvas>([&](Canvas& c) { c.sortingOrder = sortingOrder; });
    canvas.Add<RectTransform>().StretchToParent();
    return canvas;
}

// Both anchors sit on the same point, so the element does not stretch with its parent and
// `sizeDelta` is its full size.
GameObject& UiElement(GameObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject& o = parent.GetWorld().Spawn(std::move(name), &parent);
    o.Add<RectTransform>([&](RectTransform& r) {
        r.anchorMin = r.anchorMax = anchor;
        r.sizeDelta = size;
    }).SetAnchoredPosition(position);
    return o;
}

GameObject& UiStretched(GameObject& parent, std::string name) {
    GameObject& o = parent.GetWorld().Spawn(std::move(name), &parent);
    o.Add<RectTransform>().StretchToParent();
    return o;
}

// Uses PaintedSprite's default 64x64, so callers asking for the same kind share one sprite. A
// plain "rounded" or "frame" therefore has a corner radius and border of 16 pixels.
SpriteHandle GeneratedSprite(const char* kind) { return PaintedSprite(kind); }

Image& UiPicture(GameObject& o, const char* kind, Color color) {
    return o.Add<Image>([&](Image& im) {
        im.sprite = GeneratedSprite(kind);
        im.color = color;
    });
}

// No sprite is set, only a colour. `raycastTarget` stays at its default, unlike in UiIcon and
// UiLabel, because this layer has to catch presses.
GameObject& UiBackdrop(GameObject& parent, std::string name, Color color) {
    GameObject& o = UiStretched(parent, std::move(name));
    o.Add<Image>([&](Image& im) { im.color = color; });
    return o;
}

Image& UiIcon(GameObject& parent, std::string name, const char* icon, Vec2 position, float size, Color color) {
    Image& im = UiPicture(UiElement(parent, std::move(name), {0.5f, 0.5f}, position, {size, size}), icon, color);
    im.raycastTarget = false;
    return im;
}

Text& UiLabel(GameObject& o, std::string text, int size, TextAlign align, Color color) {
    return o.Add<Text>([&](Text& t) {
        t.text = std::move(text);
        t.fontSize = size;
        t.alignment = align;
        t.color = color;
        t.raycastTarget = false;
        t.wrap = false;
    });
}

GameObject& UiCaptionButton(GameObject& parent, std::string name, Vec2 position, Vec2 size, std::string caption,
                            Color color, int captionSize) {
    // `name` is copied here because the caption's name is still to be built from it; moving it
    // this early would lose it.
    GameObject& o = UiElement(parent, name, {0.5f, 0.5f}, position, size);
    UiPicture(o, "rounded", color);
    // While pressed, the filled box gives way to its outline. Both kinds use the same default
    // radius, so the corners line up.
    o.Add<Button>([](Button& b) { b.spriteState.pressedSprite = GeneratedSprite("frame"); });
    // The caption is a child covering the button, and UiLabel turns off its `raycastTarget`, so a
    // press on the text still reaches the button beneath.
    UiLabel(UiStretched(o, std::move(name) + "Caption"), std::move(caption), captionSize);
    return o;
}

}  // namespace prowl
