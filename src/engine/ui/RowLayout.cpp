// RowLayout: one pass over the children after the frame's updates.
#include "engine/ui/RowLayout.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace prowl {

// Walks the children with a running offset, pinning each to the middle of the chosen edge. With
// spacing 10, children 100 and 50 wide land at 0 and 110, or at 0 and -110 from the right.
void RowLayout::LateUpdate() {
    float x = 0;
    for (GameObject* child : Object().Children()) {
        RectTransform* rect = child->Get<RectTransform>();
        // Skipped children do not advance the offset, so they leave no gap.
        if (!rect || !child->ActiveSelf() || child->IsDestroying()) continue;
        const float edge = fromRight ? 1.0f : 0.0f;
        rect->anchorMin = rect->anchorMax = {edge, 0.5f};
        // The pivot shares the anchor's edge, so the offset places the child's near side. Equal
        // anchors also make sizeDelta.x its full width, as the advance below relies on.
        rect->pivot = {edge, 0.5f};
        rect->SetAnchoredPosition({fromRight ? -x : x, 0});
        x += rect->sizeDelta.x + spacing;
    }
}

void RowLayout::Bind(Binder& b) {
    b.Field("spacing", &RowLayout::spacing);
    b.Field("fromRight", &RowLayout::fromRight);
}

}  // namespace prowl
