// ControlButton: pointers on the element hold a control-kit button.
#include "engine/input/ControlButton.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/ui/BindEnabled.h"
#include "engine/ui/PointerEvent.h"

namespace prowl {

// Turns pointer events into a single hold on a named kit button. The first pointer down posts a
// press, later pointers only join the list, and the release is posted when the last one lifts or
// the component is disabled. Both posts carry the source id taken in Awake, so that has to run
// first.
std::string ControlButton::ButtonName() const { return buttonName.empty() ? Object().Name() : buttonName; }

void ControlButton::Awake() { source_ = GetWorld().Service<Input>().Kit().NewSource(); }

void ControlButton::OnPointerDown(const PointerEvent& e) {
    // A repeated down for the same pointer is dropped; a second entry would outlive the single
    // erase in OnPointerUp and keep the button held.
    if (std::find(pointers_.begin(), pointers_.end(), e.pointerId) != pointers_.end()) return;
    if (pointers_.empty()) {
        heldName_ = ButtonName();
        GetWorld().Service<Input>().Kit().PostButton(source_, heldName_, true);
    }
    pointers_.push_back(e.pointerId);
}

void ControlButton::OnPointerUp(const PointerEvent& e) {
    auto it = std::find(pointers_.begin(), pointers_.end(), e.pointerId);
    if (it == pointers_.end()) return;
    pointers_.erase(it);
    if (pointers_.empty()) GetWorld().Service<Input>().Kit().PostButton(source_, heldName_, false);
}

void ControlButton::OnDisable() {
    if (pointers_.empty()) return;
    pointers_.clear();
    GetWorld().Service<Input>().Kit().PostButton(source_, heldName_, false);
}

void ControlButton::Bind(Binder& b) {
    BindEnabled(b);
    b.Field("buttonName", &ControlButton::buttonName);
    b.ReadOnly("held", &ControlButton::IsHeld);
}

}  // namespace prowl
