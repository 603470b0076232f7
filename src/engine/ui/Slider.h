// Slider: a value in a range, shown by a fill and a handle, set by code or dragged by a pointer.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"

namespace prowl {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// The value always lies in [minValue, maxValue] (either may be the larger) and is a whole
/// number when `wholeNumbers` is set; reads clamp too, so a range changed afterwards holds.
/// A pointer pressed or dragged on the slider's rectangle sets the value from its place.
/// Change listeners run when a write changes the value.
class Slider : public Behaviour, public PointerDragHandler {
    PROWL_COMPONENT(Slider, Behaviour)
public:
    using ListenerId = uint64_t;

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    SliderDirection direction = SliderDirection::LeftToRight;
    /// Optional parts kept in step with the value: the fill spans from the start to the value,
    /// the handle's anchors sit at the value.
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

    float Value() const { return Clamped(value_); }
    /// Not-a-number writes are refused with a log line.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// The value as a fraction of the range, 0 to 1.
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);

    ListenerId AddListener(std::function<void(float)> fn);
    void RemoveListener(ListenerId id);
    void RemoveAllListeners() { listeners_.clear(); }

    void OnEnable() override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;

    static void Bind(Binder& b);

private:
    struct Listener {
        ListenerId id;
        std::function<void(float)> fn;
    };
    float Clamped(float v) const;
    bool Write(float value);
    void SetFromPointer(Vec2 screen);
    void UpdateParts();

    float value_ = 0;
    std::vector<Listener> listeners_;
    ListenerId nextListener_ = 1;
};

}  // namespace prowl
