// Contained hook dispatch: an exception out of a hook, a routine, a scheduled call or a
// delivered call is logged with the names of its object and behaviour, and the frame goes on.
#pragma once

#include <cstdint>
#include <exception>
#include <string_view>

namespace prowl {

class Component;
class Handled;

/// The hooks the runtime dispatches, for failure reports.
enum class Hook : uint8_t {
    Awake, OnEnable, OnDisable, OnDestroy, Start, Update, FixedUpdate, LateUpdate,
    OnTriggerEnter, OnTriggerStay, OnTriggerExit, OnCollisionEnter, OnPointerDown, OnPointerUp, Routine,
};
std::string_view HookName(Hook hook);

/// Logs "World: HOOK of TYPE on OBJECT failed: WHAT". A behaviour that keeps failing in the
/// same hook (an Update throwing every frame) is reported the first time only.
void ReportHookFailure(Component& c, Hook hook, std::exception_ptr error) noexcept;
/// Logs a failed scheduled call ("World: the scheduled call LABEL of OWNER failed: WHAT").
void ReportScheduledFailure(const Handled* owner, std::string_view label, std::exception_ptr error) noexcept;
/// The text of a caught exception, or "an unknown exception".
std::string ExceptionText(std::exception_ptr error);

/// Runs `fn`, one hook of `c`, containing any exception it throws.
template <typename F>
void RunHook(Component& c, Hook hook, F&& fn) noexcept {
    try {
        fn();
    } catch (...) {
        ReportHookFailure(c, hook, std::current_exception());
    }
}

}  // namespace prowl
