// RowLayout: lines a UI element's children up side by side.
#pragma once

#include "engine/Behaviour.h"

namespace prowl {

/// After every frame's updates, places the active children that have a RectTransform in
/// a row from the parent's left edge (or its right edge, leftward) in child order,
/// `spacing` canvas units apart, each at its own width and centred on the parent's height;
/// inactive children take no room. A child made or removed during a frame is in its place
/// when that frame is drawn.
class RowLayout : public Behaviour {
    PROWL_COMPONENT(RowLayout, Behaviour)
public:
    float spacing = 0;
    bool fromRight = false;

    void LateUpdate() override;
    static void Bind(Binder& b);
};

}  // namespace prowl
