// Slider value rules, pointer control and the parts that show the value.
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/BindEnabled.h"
#include "engine/ui/UISystem.h"

namespace prowl {

// Holds a value between two limits, sets it from the pointer and shows it through the anchors of
// the fill and handle. Pointer and fraction writes end in SetValue, which stores through Write and
// notifies listeners only on a change. The limits are ordered first because std::clamp needs the
// lower one first, so minValue may exceed maxValue.
float Slider::Clamped(float v) const {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

// Compares the value read before and after, so a write that changes nothing returns false: at a
// maximum of 1, writing 5 to a slider already at 1 notifies nobody. The parts are refreshed either
// way.
bool Slider::Write(float value) {
    // A NaN compares false with both limits, so clamping could not bring it into range.
    if (std::isnan(value)) {
        Debug::Warn("Slider: " + Object().Name() + " refused a value that is not a number");
        return false;
    }
    float before = Value();
    value_ = Clamped(value);
    UpdateParts();
    return Value() != before;
}

void Slider::SetValue(float value) {
    if (!Write(value)) return;
    float now = Value();
    // The copy lets a listener add or remove listeners during the loop. Each one receives the
    // value from this write, even if an earlier one has since set another.
    std::vector<Listener> listeners = listeners_;
    for (auto& l : listeners) l.fn(now);
}

void Slider::SetValueWithoutNotify(float value) { Write(value); }

float Slider::NormalizedValue() const {
    // Equal limits would divide by zero below.
    if (minValue == maxValue) return 0;
    // Also works with swapped limits: from 10 to 0, a value of 2.5 gives -7.5 / -10 = 0.75.
    return Clamp01((Value() - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float fraction) { SetValue(Lerp(minValue, maxValue, Clamp01(fraction))); }

Slider::ListenerId Slider::AddListener(std::function<void(float)> fn) {
    ListenerId id = nextListener_++;
    if (fn) listeners_.push_back({id, std::move(fn)});
    return id;
}

void Slider::RemoveListener(ListenerId id) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [&](auto& l) { return l.id == id; }),
                     listeners_.end());
}

// Places the fill and handle for the current value without waiting for a first write.
void Slider::OnEnable() { UpdateParts(); }

// A press alone moves the value to the pointer; no drag is needed.
void Slider::OnPointerDown(const PointerEvent& e) { SetFromPointer(e.position); }

void Slider::OnDrag(const PointerEvent& e) { SetFromPointer(e.position); }

void Slider::SetFromPointer(Vec2 screen) {
    if (!interactable) return;
    auto& ui = GetWorld().Service<UISystem>();
    auto layout = ui.LayoutOf(Object());
    auto local = ui.ScreenToLocal(Object(), screen);
    if (!layout || !local) return;
    Vec2 size = layout->Size();
    bool across = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    float extent = across ? size.x : size.y;
    // A rectangle with no length along the slider has no position to measure and would divide by
    // zero.
    if (extent <= 0) return;
    // Subtracting rectMin counts from the rectangle's edge wherever the local origin lies: with
    // rectMin.x -100 and extent 200, a pointer at 50 gives 0.75, which becomes 0.25 for
    // RightToLeft. Positions past the ends are clamped by SetNormalizedValue.
    float t = across ? (local->x - layout->rectMin.x) / extent : (local->y - layout->rectMin.y) / extent;
    if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::UpdateParts() {
    float t = NormalizedValue();
    bool across = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    // The fill grows from the end where the value starts: at t = 0.25 it spans 0 to 0.25, or 0.75
    // to 1 when reversed.
    float from = reversed ? 1 - t : 0, to = reversed ? 1 : t;
    if (RectTransform* fill = fillRect.Get()) {
        fill->anchorMin = across ? Vec2{from, 0} : Vec2{0, from};
        fill->anchorMax = across ? Vec2{to, 1} : Vec2{1, to};
    }
    if (RectTransform* handle = handleRect.Get()) {
        // The handle sits at the fill's moving end. Its anchors coincide along the slider, pinning
        // it to a point, and span the full rectangle the other way.
        float at = reversed ? 1 - t : t;
        handle->anchorMin = across ? Vec2{at, 0} : Vec2{0, at};
        handle->anchorMax = across ? Vec2{at, 1} : Vec2{1, at};
    }
}

void Slider::Bind(Binder& b) {
    BindEnabled(b);
    // Bound through the setters, so an inspected write that changes the value moves the parts and
    // notifies listeners too.
    b.Property("value", &Slider::Value, &Slider::SetValue);
    b.Property("normalizedValue", &Slider::NormalizedValue, &Slider::SetNormalizedValue);
    b.Field("minValue", &Slider::minValue);
    b.Field("maxValue", &Slider::maxValue);
    b.Field("wholeNumbers", &Slider::wholeNumbers);
    b.Field("interactable", &Slider::interactable);
}

}  // namespace prowl
