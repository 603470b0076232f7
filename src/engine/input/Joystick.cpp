// Joystick: pointer offset to axis values.
#include "engine/input/Joystick.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/ui/BindEnabled.h"
#include "engine/ui/UISystem.h"

namespace prowl {

// Turns one pointer's offset from the element's centre into two axis feeds and a knob position.
// The first pointer down owns the stick until its up or a disable; its moves go through SteerTo to
// Set, which posts to the kit. The source id comes from Awake, so that must run before any
// steering.
void Joystick::Awake() { source_ = GetWorld().Service<Input>().Kit().NewSource(); }

void Joystick::OnPointerDown(const PointerEvent& e) {
    if (pointer_ >= 0) return;
    pointer_ = e.pointerId;
    SteerTo(e.position);
}

void Joystick::OnDrag(const PointerEvent& e) {
    if (e.pointerId == pointer_) SteerTo(e.position);
}

void Joystick::OnPointerUp(const PointerEvent& e) {
    if (e.pointerId != pointer_) return;
    pointer_ = -1;
    Set({0, 0});
}

void Joystick::OnDisable() {
    pointer_ = -1;
    Set({0, 0});
}

void Joystick::SteerTo(Vec2 screen) {
    auto& ui = GetWorld().Service<UISystem>();
    auto layout = ui.LayoutOf(Object());
    auto local = ui.ScreenToLocal(Object(), screen);
    float range = Range();
    if (!layout || !local || range <= 0) return;
    // With a range of 50, an offset of (30, 40) gives (0.6, 0.8). An offset of (100, 0) gives
    // length 2 and is scaled back to (1, 0), so the direction survives beyond the rim.
    Vec2 v = (*local - (layout->rectMin + layout->rectMax) * 0.5f) * (1.0f / range);
    float length = v.Length();
    if (length > 1) v = v * (1.0f / length);
    Set(v);
}

void Joystick::Set(Vec2 value) {
    // An unchanged value needs no post, since the kit keeps a source's last feed until another
    // replaces it.
    if (value == value_) return;
    value_ = value;
    auto& kit = GetWorld().Service<Input>().Kit();
    kit.PostAxis(source_, horizontalAxis, value.x);
    kit.PostAxis(source_, verticalAxis, value.y);
    if (RectTransform* knob = handle.Get()) knob->SetAnchoredPosition(value * Range());
}

float Joystick::Range() const {
    if (movementRange > 0) return movementRange;
    auto layout = GetWorld().Service<UISystem>().LayoutOf(Object());
    // Half the shorter side is used, so a 200 by 120 element has a range of 60; without a layout
    // the 0 makes SteerTo do nothing.
    return layout ? std::min(layout->Size().x, layout->Size().y) * 0.5f : 0.0f;
}

void Joystick::Bind(Binder& b) {
    BindEnabled(b);
    b.Field("horizontalAxis", &Joystick::horizontalAxis);
    b.Field("verticalAxis", &Joystick::verticalAxis);
    b.Field("movementRange", &Joystick::movementRange);
    b.ReadOnly("value", &Joystick::Value);
}

}  // namespace prowl
