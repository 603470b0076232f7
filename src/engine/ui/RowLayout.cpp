// RowLayout: one pass over the children after the frame's updates.
#include "engine/ui/RowLayout.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace prowl {

void RowLayout::LateUpdate() {
    float x = 0;
    for (GameObject* child : Object().Children()) {
        RectTransform* rect = child->Get<RectTransform>();
        if (!rect || !child->ActiveSelf() || child->IsDestroying()) continue;
        rect->anchorMin = rect->anchorMax = {0, 0.5f};
        rect->pivot = {0, 0.5f};
        rect->SetAnchoredPosition({x, 0});
        x += rect->sizeDelta.x + spacing;
    }
}

void RowLayout::Bind(Binder& b) { b.Field("spacing", &RowLayout::spacing); }

}  // namespace prowl
