// RectTransform placement and size.
#include "engine/ui/RectTransform.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/UISystem.h"

namespace prowl {

// Reads and writes an element's position and scale on its game object, so there is no second copy
// to keep in step. Size comes from sizeDelta or, for stretched elements, from the UI system's
// layout.
Vec2 RectTransform::AnchoredPosition() const {
    Vec3 p = Object().LocalPosition();
    return {p.x, p.y};
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Vec3 p = Object().LocalPosition();
    // Keeps z, which the 2D position does not cover.
    Object().SetLocalPosition({position.x, position.y, p.z});
}

Vec3 RectTransform::LocalScale() const { return Object().LocalScale(); }

void RectTransform::SetLocalScale(Vec3 scale) { Object().SetLocalScale(scale); }

Vec2 RectTransform::Size() const {
    // Equal anchors span nothing, so sizeDelta is the whole size and no layout is needed. Spread
    // anchors depend on the parent; if there is no layout for the object, sizeDelta is the
    // fallback.
    if (anchorMin == anchorMax) return sizeDelta;
    if (auto layout = GetWorld().Service<UISystem>().LayoutOf(Object())) return layout->Size();
    return sizeDelta;
}

void RectTransform::StretchToParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    // With anchors spanning the whole parent, a zero sizeDelta adds nothing: a parent 400 wide
    // gives a width of 400.
    sizeDelta = {0, 0};
    SetAnchoredPosition({0, 0});
}

void RectTransform::Bind(Binder& b) {
    b.Field("anchorMin", &RectTransform::anchorMin);
    b.Field("anchorMax", &RectTransform::anchorMax);
    b.Field("pivot", &RectTransform::pivot);
    b.Field("sizeDelta", &RectTransform::sizeDelta);
    b.Property("anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
    b.Property("localScale", &RectTransform::LocalScale, &RectTransform::SetLocalScale);
    b.ReadOnly("size", &RectTransform::Size);
}

}  // namespace prowl
