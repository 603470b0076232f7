// Timed routines: C++20 coroutines that wait game seconds, frames, physics steps or an
// operation, and end with the object of the behaviour that started them.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>

namespace prowl {

/// Something a routine can wait for: a scene load, a download...
class PendingOperation {
public:
    virtual ~PendingOperation() = default;
    virtual bool IsDone() const = 0;
};

enum class RoutineWait : uint8_t { None, Seconds, UnscaledSeconds, NextFrame, EndOfFrame, PhysicsStep, Operation };

/// The return type of a routine: `Routine Blink() { co_await WaitSeconds(0.5f); ... }`.
/// Start it with Behaviour::StartRoutine(Blink()).
class Routine {
public:
    struct promise_type {
        RoutineWait wait = RoutineWait::None;
        double due = 0;              // game time for Seconds, real time for UnscaledSeconds
        uint64_t frame = 0;          // frame count when it suspended, for NextFrame
        uint64_t suspendedPass = 0;  // so a wait never resumes in the pass that set it
        std::shared_ptr<PendingOperation> operation;
        std::exception_ptr error;    // what ended it, reported by the world with its owner's names

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    Handle handle_;
};

/// Marks the promise with what it waits for; the world's routine runner resumes it.
void SuspendRoutine(Routine::promise_type& p, RoutineWait wait, double seconds,
                    std::shared_ptr<PendingOperation> op);

template <RoutineWait Kind>
struct RoutineAwait {
    double seconds = 0;
    std::shared_ptr<PendingOperation> operation;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { SuspendRoutine(h.promise(), Kind, seconds, operation); }
    void await_resume() const noexcept {}
};

/// Waits `seconds` of game time (held while paused).
inline RoutineAwait<RoutineWait::Seconds> WaitSeconds(double seconds) { return {seconds, nullptr}; }
/// Waits `seconds` of real time, running on while the game is paused (time scale 0): for
/// menus and dialogs only; the game's own timers wait game time.
inline RoutineAwait<RoutineWait::UnscaledSeconds> WaitUnscaledSeconds(double seconds) { return {seconds, nullptr}; }
/// Waits until step 6 of the next frame (also while paused).
inline RoutineAwait<RoutineWait::NextFrame> NextFrame() { return {}; }
/// Waits until the end of this frame (step 9).
inline RoutineAwait<RoutineWait::EndOfFrame> EndOfFrame() { return {}; }
/// Waits until after the next physics step.
inline RoutineAwait<RoutineWait::PhysicsStep> NextPhysicsStep() { return {}; }
/// Waits until the operation reports done (checked in step 6 of each frame).
inline RoutineAwait<RoutineWait::Operation> WaitFor(std::shared_ptr<PendingOperation> op) {
    return {0, std::move(op)};
}

}  // namespace prowl
