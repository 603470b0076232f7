// Image: a sprite drawn in a UI element, whole or filled (stat bars, progress bars, icons).
#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace prowl {

enum class ImageType { Simple, Filled };
/// Horizontal fills from the left (origin 0) or right (1); vertical from the bottom (0) or
/// top (1); radial sweeps a full turn from the top (0), right (1), bottom (2) or left (3).
enum class FillMethod { Horizontal, Vertical, Radial };

class Image : public Graphic {
    PROWL_COMPONENT(Image, Graphic)
public:
    SpriteHandle sprite;          ///< null draws a plain rectangle of `color`
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    /// How much of a filled image shows, 0 to 1. Every write is clamped into [0, 1], so adding
    /// 1 fills the image; a value that is not a number is refused with a log line.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

    /// The picture drawn now: a button's pressed or disabled picture while it applies, else `sprite`.
    const SpriteHandle& ActiveSprite() const { return overrideSprite_ ? overrideSprite_ : sprite; }
    /// Shown instead of `sprite` until cleared with null (buttons swap pictures through it).
    void SetOverrideSprite(SpriteHandle s) { overrideSprite_ = std::move(s); }
    std::string SpriteName() const;
    std::string ActiveSpriteName() const;
    /// Sets the element's size to the sprite's pixels.
    void SetNativeSize();

    static void Bind(Binder& b);

private:
    float fillAmount_ = 1;
    SpriteHandle overrideSprite_;
};

}  // namespace prowl
