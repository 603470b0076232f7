// Image fill clamping, picture swaps and inspection.
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/RectTransform.h"

namespace prowl {

// Guards the fill amount, reports sprite names and sizes the element to its picture. A value that
// is not a number is refused before clamping because it compares false with both bounds; 1.4 is
// stored as 1 and -0.2 as 0.
void Image::SetFillAmount(float amount) {
    if (std::isnan(amount)) {
        Debug::Warn("Image: " + Object().Name() + " refused a fill amount that is not a number");
        return;
    }
    fillAmount_ = Clamp01(amount);
}

std::string Image::SpriteName() const { return sprite ? sprite->name : std::string(); }

std::string Image::ActiveSpriteName() const {
    const SpriteHandle& s = ActiveSprite();
    return s ? s->name : std::string();
}

// Measures the picture showing now, so an override sprite takes precedence over `sprite`. Without
// a picture or a RectTransform the size is left as it was.
void Image::SetNativeSize() {
    const SpriteHandle& s = ActiveSprite();
    auto* rect = Object().Get<RectTransform>();
    if (!s || !rect) return;
    PixelRect shown = s->ShownRect();
    rect->sizeDelta = {static_cast<float>(shown.width), static_cast<float>(shown.height)};
}

void Image::Bind(Binder& b) {
    // Bound through the setter, so inspected writes are clamped and refused by the same rule.
    b.Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount);
    b.Field("fillOrigin", &Image::fillOrigin);
    b.Field("fillClockwise", &Image::fillClockwise);
    b.Field("preserveAspect", &Image::preserveAspect);
    b.ReadOnly("sprite", &Image::SpriteName);
    b.ReadOnly("activeSprite", &Image::ActiveSpriteName);
}

}  // namespace prowl
