// DragStrip movement.
#include "engine/ui/DragStrip.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/BindEnabled.h"
#include "engine/ui/UISystem.h"

namespace prowl {

// Slides the object by the pointer's movement measured in the parent's space. The current and
// previous pointer positions are both converted and their difference is added on the allowed axes,
// so screen pixels become parent units; if either conversion fails, the object stays put.
void DragStrip::OnDrag(const PointerEvent& e) {
    GameObject* parent = Object().Parent();
    if (!parent) return;
    auto& ui = GetWorld().Service<UISystem>();
    auto to = ui.ScreenToLocal(*parent, e.position);
    auto from = ui.ScreenToLocal(*parent, e.position - e.delta);
    if (!to || !from) return;
    Vec2 move = *to - *from;
    Vec3 p = Object().LocalPosition();
    if (horizontal) p.x += move.x;
    if (vertical) p.y += move.y;
    Object().SetLocalPosition(p);
}

void DragStrip::Bind(Binder& b) {
    BindEnabled(b);
    b.Field("horizontal", &DragStrip::horizontal);
    b.Field("vertical", &DragStrip::vertical);
}

}  // namespace prowl
