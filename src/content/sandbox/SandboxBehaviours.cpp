// Behaviours of the Sandbox scene.
#include "content/sandbox/SandboxBehaviours.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/input/ControlKit.h"

namespace prowl {

// Small behaviours that each exercise an engine service and leave a trace in a log line or a
// counter: life-cycle hooks, delayed calls, a coroutine, template spawning and control input. The
// Bind methods expose settings and counters by name. None of the behaviours depends on another.
void HookLogger::Say(const char* hook) const { Debug::Log("HookLogger " + Object().Name() + " " + hook); }
void HookLogger::Awake() { Say("Awake"); }
void HookLogger::OnEnable() { Say("OnEnable"); }
void HookLogger::Start() { Say("Start"); }
void HookLogger::OnDisable() { Say("OnDisable"); }
void HookLogger::OnDestroy() { Say("OnDestroy"); }
void HookLogger::Bind(Binder& b) { b.Field("updates", &HookLogger::updates); }

void Ticker::Start() { Invoke("Tick", period); }
void Ticker::Tick() {
    ++ticks;
    Debug::Log("Sandbox tick " + std::to_string(ticks));
    // Books the next call, which keeps the ticking going; the first came from Start.
    Invoke("Tick", period);
}
void Ticker::Bind(Binder& b) {
    b.Field("period", &Ticker::period);
    b.Field("ticks", &Ticker::ticks);
    b.Operation("Tick", &Ticker::Tick);
}

void Blinker::Start() { StartRoutine(Blink()); }
Routine Blinker::Blink() {
    for (;;) {
        co_await WaitSeconds(interval);
        // Looked up afresh after every wait, so a missing child skips that blink uncounted.
        if (GameObject* lamp = Object().FindChild(target)) {
            lamp->SetActive(!lamp->ActiveSelf());
            ++blinks;
        }
    }
}
void Blinker::Bind(Binder& b) {
    b.Field("target", &Blinker::target);
    b.Field("interval", &Blinker::interval);
    b.Field("blinks", &Blinker::blinks);
}

void BallSpawner::Update() {
    timer_ += Time::DeltaTime();
    if (timer_ < period) return;
    // Subtracting keeps the overshoot: with a period of 2, a timer at 2.3 goes on from 0.3.
    timer_ -= period;
    const Template* ball = Templates::Load("SandboxBall");
    // The period is already spent here, so a missing template delays the next try.
    if (!ball) return;
    Vec3 at{Random::Range(-10.0f, 10.0f), 0, Random::Range(-10.0f, 10.0f)};
    GameObject& b = Instantiate(*ball, at);
    ++spawned;
    Destroy(b, lifetime);
}
void BallSpawner::Bind(Binder& b) {
    b.Field("period", &BallSpawner::period);
    b.Field("lifetime", &BallSpawner::lifetime);
    b.Field("spawned", &BallSpawner::spawned);
}

void KitProbe::Update() {
    vertical = ControlKit::GetAxis("Vertical");
    // Counts the press itself, not the frames the button is held.
    if (ControlKit::GetButtonDown("runButton")) {
        ++presses;
        Debug::Log("KitProbe runButton down");
    }
    if (ControlKit::GetButtonUp("runButton")) Debug::Log("KitProbe runButton up");
}
void KitProbe::Bind(Binder& b) {
    b.Field("vertical", &KitProbe::vertical);
    b.Field("presses", &KitProbe::presses);
}

}  // namespace prowl
