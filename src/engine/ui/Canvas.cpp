// Canvas scaling and nesting.
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/BindEnabled.h"

namespace prowl {

// Works out how many pixels a canvas unit covers and finds the canvas above this one. A fixed
// scale is used as given when positive; otherwise the screen is compared with the reference
// resolution, and a non-positive size on either side yields 1.
float Canvas::ScaleFactor(Vec2 screenSize) const {
    if (!scaleWithScreen) return constantScale > 0 ? constantScale : 1.0f;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenSize.x <= 0 || screenSize.y <= 0)
        return 1.0f;
    // Blending logarithms gives a geometric mean: for a 1280x720 reference and a 2560x720 screen
    // the logs are 1 and 0, so a match of 0.5 scales by about 1.41.
    float wide = std::log2(screenSize.x / referenceResolution.x);
    float high = std::log2(screenSize.y / referenceResolution.y);
    return std::exp2(Lerp(wide, high, Clamp01(matchWidthOrHeight)));
}

// Starting at the parent keeps this canvas out of its own search.
Canvas* Canvas::ParentCanvas() const {
    GameObject* parent = Object().Parent();
    return parent ? parent->GetInParent<Canvas>() : nullptr;
}

void Canvas::Bind(Binder& b) {
    BindEnabled(b);
    b.Field("sortingOrder", &Canvas::sortingOrder);
    b.Field("overrideSorting", &Canvas::overrideSorting);
    b.Field("scaleWithScreen", &Canvas::scaleWithScreen);
    b.Field("referenceResolution", &Canvas::referenceResolution);
    b.Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
    b.Field("constantScale", &Canvas::constantScale);
}

}  // namespace prowl
