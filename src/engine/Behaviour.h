// Behaviour: a component with an enabled flag and the per-frame and event hooks.
#pragma once

#include <string_view>
#include <type_traits>

#include "engine/Component.h"
#include "engine/Math.h"

namespace prowl {

class Collider;
struct Collision;
struct PointerEvent;
class Routine;

/// Bits of the hooks a class overrides; only those hooks are dispatched to it.
enum HookBits : uint32_t {
    HookStart = 1u << 0,
    HookUpdate = 1u << 1,
    HookFixedUpdate = 1u << 2,
    HookLateUpdate = 1u << 3,
    HookTriggerEnter = 1u << 4,
    HookTriggerStay = 1u << 5,
    HookTriggerExit = 1u << 6,
    HookCollisionEnter = 1u << 7,
    HookPointerDown = 1u << 8,
    HookPointerUp = 1u << 9,
};

/// The hook one bit names, for failure reports of event dispatches.
constexpr Hook HookOfBit(uint32_t bit) {
    switch (bit) {
        case HookStart: return Hook::Start;
        case HookUpdate: return Hook::Update;
        case HookFixedUpdate: return Hook::FixedUpdate;
        case HookLateUpdate: return Hook::LateUpdate;
        case HookTriggerEnter: return Hook::OnTriggerEnter;
        case HookTriggerStay: return Hook::OnTriggerStay;
        case HookTriggerExit: return Hook::OnTriggerExit;
        case HookCollisionEnter: return Hook::OnCollisionEnter;
        case HookPointerDown: return Hook::OnPointerDown;
        default: return Hook::OnPointerUp;
    }
}

/// A component with hooks. One frame runs, in this order:
///  1. platform events: this frame's input state; queued host calls delivered by object name;
///  2. Start of every behaviour that is active, enabled and not yet started;
///  3. physics steps of 0.02 s of game time: FixedUpdate, the simulation step, then
///     OnTriggerEnter / OnTriggerStay / OnTriggerExit and OnCollisionEnter reports;
///  4. pointer events routed to UI elements (OnPointerDown / OnPointerUp, button clicks);
///  5. Update;
///  6. scheduled calls that are due, then timed routines that are due;
///  7. animation evaluation, then LateUpdate;
///  8. rendering;
///  9. end of frame: end-of-frame routines, pending destructions (OnDisable then OnDestroy,
///     children with their parents), then a requested scene switch.
/// Every hook is called by the runtime only, on the main thread; each default does nothing.
/// An exception out of a hook is caught where it was dispatched and logged once with the
/// object's and the class's names; the frame goes on.
/// Passes walk a snapshot: a behaviour created during a pass is first called in the next
/// one, after its Start.
class Behaviour : public Component {
    PROWL_COMPONENT(Behaviour, Component)
public:
    bool IsEnabled() const override { return enabled_; }
    /// Disabling stops the per-frame hooks and runs OnDisable; enabling runs OnEnable.
    void SetEnabled(bool on);

    /// Step 2: once, before the first Update, when active and enabled.
    virtual void Start() {}
    /// Step 5: every frame while active and enabled (also while paused, with a frame time of 0).
    virtual void Update() {}
    /// Step 3: every 0.02 s of game time, before the simulation step.
    virtual void FixedUpdate() {}
    /// Step 7: every frame, after animation.
    virtual void LateUpdate() {}
    /// Step 3, after the simulation step: a collider of this object and `other` began,
    /// kept or stopped overlapping while one of them is a trigger.
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerStay(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
    /// Step 3: two solid colliders, one on this object, touched.
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
    /// Step 4: a pointer went down / up on this object's UI element.
    virtual void OnPointerDown(const PointerEvent& e) { (void)e; }
    virtual void OnPointerUp(const PointerEvent& e) { (void)e; }

    /// Starts a timed routine owned by this behaviour. It runs at once up to its first wait
    /// and ends with the behaviour's object (destroyed or deactivated).
    void StartRoutine(Routine routine);
    /// Ends every routine this behaviour started.
    void StopAllRoutines();

    /// Calls the named operation of this behaviour after `delay` seconds of game time.
    void Invoke(std::string_view operation, float delay);
    void CancelInvoke(std::string_view operation);
    bool IsInvoking(std::string_view operation) const;

    uint32_t Hooks() const;
    /// Every behaviour's enabled flag reads and writes as "enabled".
    static void Bind(Binder& b) { b.Property("enabled", &Behaviour::IsEnabled, &Behaviour::SetEnabled); }

private:
    bool enabled_ = true;
};

/// The hooks class T overrides, found at compile time when a component is added.
template <typename T>
constexpr uint32_t HookMaskOf() {
    if constexpr (!std::is_base_of_v<Behaviour, T>) {
        return 0;
    } else {
        uint32_t m = 0;
        if constexpr (!std::is_same_v<decltype(&T::Start), void (Behaviour::*)()>) m |= HookStart;
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>) m |= HookUpdate;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>) m |= HookFixedUpdate;
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>) m |= HookLateUpdate;
        if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), void (Behaviour::*)(Collider&)>) m |= HookTriggerEnter;
        if constexpr (!std::is_same_v<decltype(&T::OnTriggerStay), void (Behaviour::*)(Collider&)>) m |= HookTriggerStay;
        if constexpr (!std::is_same_v<decltype(&T::OnTriggerExit), void (Behaviour::*)(Collider&)>) m |= HookTriggerExit;
        if constexpr (!std::is_same_v<decltype(&T::OnCollisionEnter), void (Behaviour::*)(const Collision&)>)
            m |= HookCollisionEnter;
        if constexpr (!std::is_same_v<decltype(&T::OnPointerDown), void (Behaviour::*)(const PointerEvent&)>)
            m |= HookPointerDown;
        if constexpr (!std::is_same_v<decltype(&T::OnPointerUp), void (Behaviour::*)(const PointerEvent&)>)
            m |= HookPointerUp;
        return m;
    }
}

}  // namespace prowl
