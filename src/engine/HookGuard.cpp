// Failure reports of contained hooks.
#include "engine/HookGuard.h"

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace prowl {

// Turns an exception caught from a hook or a scheduled call into one error line that says what
// failed and on which object. Both reporters take the message from ExceptionText and write through
// Debug::Error, and both swallow failures of their own, since an exception leaving a noexcept
// function would end the process. The name table follows the order of Hook, because the enum value
// is the index.
std::string_view HookName(Hook hook) {
    static constexpr std::array<std::string_view, 15> names{
        "Awake",          "OnEnable",      "OnDisable",      "OnDestroy",        "Start",
        "Update",         "FixedUpdate",   "LateUpdate",     "OnTriggerEnter",   "OnTriggerStay",
        "OnTriggerExit",  "OnCollisionEnter", "OnPointerDown", "OnPointerUp",    "a routine"};
    return names[static_cast<size_t>(hook)];
}

std::string ExceptionText(std::exception_ptr error) {
    try {
        // Rethrowing lets the catch clauses sort the error by type; the pointer must not be null.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an unknown exception";
    }
}

void ReportHookFailure(Component& c, Hook hook, std::exception_ptr error) noexcept {
    try {
        const uint32_t bit = 1u << static_cast<uint32_t>(hook);
        // Each hook has its own bit, Update being value 5 and so bit 32. It is set before logging,
        // so a report that itself fails is not tried again.
        if (c.state_.failedHooks & bit) return;
        c.state_.failedHooks |= bit;
        Debug::Error("World: " + std::string(HookName(hook)) + " of " + std::string(c.Type().name) + " on " +
                     c.Object().Name() + " failed: " + ExceptionText(error));
    } catch (...) {
        // Logging itself failed (out of memory): nothing more can be said.
    }
}

void ReportScheduledFailure(const Handled* owner, std::string_view label, std::exception_ptr error) noexcept {
    try {
        std::string who = "a gone object";
        // A null owner fails both casts and keeps the default text.
        if (auto* c = dynamic_cast<const Component*>(owner)) who = std::string(c->Type().name) + " on " + c->Object().Name();
        else if (auto* o = dynamic_cast<const GameObject*>(owner)) who = o->Name();
        std::string call = label.empty() ? std::string("a scheduled call") : "the scheduled call " + std::string(label);
        Debug::Error("World: " + call + " of " + who + " failed: " + ExceptionText(error));
    } catch (...) {
    }
}

}  // namespace prowl
