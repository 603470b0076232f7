// Behaviours of the Sandbox scene: a hook logger, a ticker, a blinker and a ball spawner.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Routine.h"

namespace prowl {

/// Logs "HookLogger <object> <Hook>" for its creation and first-frame hooks.
class HookLogger : public Behaviour {
    PROWL_COMPONENT(HookLogger, Behaviour)
public:
    int updates = 0;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override { ++updates; }
    void OnDisable() override;
    void OnDestroy() override;
    static void Bind(Binder& b);

private:
    void Say(const char* hook) const;
};

/// A scheduled call: logs "Sandbox tick N" every `period` seconds of game time.
class Ticker : public Behaviour {
    PROWL_COMPONENT(Ticker, Behaviour)
public:
    float period = 1;
    int ticks = 0;
    void Start() override;
    void Tick();
    static void Bind(Binder& b);
};

/// A timed routine: shows and hides the child named `target` every `interval` seconds.
class Blinker : public Behaviour {
    PROWL_COMPONENT(Blinker, Behaviour)
public:
    std::string target = "Lamp";
    float interval = 0.5f;
    int blinks = 0;
    void Start() override;
    static void Bind(Binder& b);

private:
    Routine Blink();
};

/// Creates a "SandboxBall" every `period` seconds at a random spot; each goes after `lifetime`.
class BallSpawner : public Behaviour {
    PROWL_COMPONENT(BallSpawner, Behaviour)
public:
    float period = 2;
    float lifetime = 3;
    int spawned = 0;
    void Update() override;
    static void Bind(Binder& b);

private:
    float timer_ = 0;
};

/// Logs "KitProbe <button> down" and "... up" for the control kit's run button, and keeps
/// the "Vertical" axis it read last.
class KitProbe : public Behaviour {
    PROWL_COMPONENT(KitProbe, Behaviour)
public:
    float vertical = 0;
    int presses = 0;
    void Update() override;
    static void Bind(Binder& b);
};

}  // namespace prowl
