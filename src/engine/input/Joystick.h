// Joystick: an on-screen stick that a pointer drags, feeding two control-kit axes.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"

namespace prowl {

/// Put it on a UI element with a graphic (the stick's base). The first pointer pressed on it
/// steers it: its offset from the element's centre, divided by the movement range and kept
/// within the unit circle, gives the two axes (right and up positive). Other pointers are
/// ignored until that one goes up, which returns the axes to 0, as does disabling it.
class Joystick : public Behaviour, public PointerDragHandler {
    PROWL_COMPONENT(Joystick, Behaviour)
public:
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    /// Offset for full deflection, in the element's units; 0 or less uses half its smaller side.
    float movementRange = 0;
    /// Optional knob, moved by the deflection (anchored at the element's centre).
    Ref<RectTransform> handle;

    /// The deflection now, each axis −1..1.
    Vec2 Value() const { return value_; }
    bool IsSteered() const { return pointer_ >= 0; }

    void Awake() override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnDisable() override;

    static void Bind(Binder& b);

private:
    void SteerTo(Vec2 screen);
    float Range() const;
    void Set(Vec2 value);

    uint64_t source_ = 0;
    int pointer_ = -1;
    Vec2 value_;
};

}  // namespace prowl
