// RectTransform: the rectangle of a UI element inside its parent (anchors, pivot, position, size).
#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace prowl {

/// Axis-aligned bounds on the screen in pixels (origin bottom-left, y up).
struct ScreenRect {
    Vec2 min, max;
    Vec2 Center() const { return (min + max) * 0.5f; }
    Vec2 Size() const { return max - min; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

/// The anchors mark two corners in the parent's rectangle as fractions of it (0,0 its
/// bottom-left, 1,1 its top-right); equal anchors pin the element to one point, spread ones
/// stretch it with the parent. The element's size is the anchors' span plus `sizeDelta`.
/// Its pivot (a fraction of its own rectangle) sits at the anchor point plus the anchored
/// position, which is the object's local x and y, so code that moves the object's local
/// position moves the element. The object's local rotation turns the element about its
/// pivot and its local scale scales it (a zero scale hides it and stops hits).
///
/// Objects below a canvas without a RectTransform fill their parent.
class RectTransform : public Behaviour {
    PROWL_COMPONENT(RectTransform, Behaviour)
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};   ///< canvas units; the size itself when both anchors are equal

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    Vec3 LocalScale() const;
    void SetLocalScale(Vec3 scale);
    /// The size in canvas units; spread anchors take the parent's current size into account.
    Vec2 Size() const;
    /// Anchors and size that fill the parent exactly.
    void StretchToParent();

    static void Bind(Binder& b);
};

}  // namespace prowl
