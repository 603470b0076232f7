// Canvas: the root of a screen-space UI tree, with its draw order and its scaling to the screen.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace prowl {

/// Everything below a canvas is laid out on the screen and drawn in hierarchy order (later
/// siblings over earlier ones). Canvases are drawn by sorting order, higher on top; equal
/// orders go by creation, newer on top. A disabled canvas shows nothing and takes no pointer.
///
/// A root canvas covers the whole screen; its own placement and RectTransform are not used.
/// A canvas below another canvas is laid out like any element of its parent; it is drawn
/// with its parent unless `overrideSorting` is set, in which case it sorts on its own order.
class Canvas : public Behaviour {
    PROWL_COMPONENT(Canvas, Behaviour)
public:
    int sortingOrder = 0;
    bool overrideSorting = false;   ///< nested canvases only
    /// When set, canvas units follow the screen: the reference resolution fills any window,
    /// scaled by a blend of the width and height ratios (`matchWidthOrHeight` 0 follows the
    /// width, 1 the height, geometric in between). Otherwise one unit is `constantScale` pixels.
    bool scaleWithScreen = true;
    Vec2 referenceResolution{1280, 720};
    float matchWidthOrHeight = 0.5f;
    float constantScale = 1;

    /// Screen pixels per canvas unit for a screen of `screenSize` pixels.
    float ScaleFactor(Vec2 screenSize) const;
    /// The canvas that draws this one: the nearest canvas above it, or null for a root canvas.
    Canvas* ParentCanvas() const;
    /// Root canvases and nested ones with overrideSorting keep their own draw order.
    bool SortsOnItsOwn() const { return overrideSorting || !ParentCanvas(); }

    static void Bind(Binder& b);
};

}  // namespace prowl
