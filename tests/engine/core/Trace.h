// A hook trace: every hook of a TraceBehaviour appends "Name.Hook " to a shared string.
#pragma once

#include <sstream>
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/World.h"

namespace prowl::test {

// Records the order in which hooks run as one string of text that tests compare. Traced puts a
// TraceBehaviour on an object and points it at a Trace, and its hooks then write through that
// pointer. The behaviour does not own the Trace, which must therefore outlive it, teardown hooks
// included.
struct Trace {
    std::string text;
    void Add(const GameObject& o, const char* hook) { text += o.Name() + "." + hook + " "; }
    // Empties the text as it returns it, so the next call gives only what was added since.
    std::string Take() { return std::exchange(text, {}); }
};

class TraceBehaviour : public Behaviour {
    PROWL_COMPONENT(TraceBehaviour, Behaviour)
public:
    Trace* trace = nullptr;
    int value = 0;
    bool traceFixed = false;  // physics steps only where a test asks for them
    void Awake() override { trace->Add(Object(), "Awake"); }
    void OnEnable() override { trace->Add(Object(), "OnEnable"); }
    void Start() override { trace->Add(Object(), "Start"); }
    void FixedUpdate() override {
        if (traceFixed) trace->Add(Object(), "FixedUpdate");
    }
    void Update() override { trace->Add(Object(), "Update"); }
    void LateUpdate() override { trace->Add(Object(), "LateUpdate"); }
    void OnDisable() override { trace->Add(Object(), "OnDisable"); }
    void OnDestroy() override { trace->Add(Object(), "OnDestroy"); }
    void Poke() { trace->Add(Object(), "Poke"); }
    void Say(std::string_view word) { trace->text += Object().Name() + ".Say(" + std::string(word) + ") "; }
    void SetValue(int v) { value = v; }
    static void Bind(Binder& b) {
        b.Field("value", &TraceBehaviour::value);
        b.Operation("Poke", &TraceBehaviour::Poke);
        b.Operation("Say", &TraceBehaviour::Say);
        b.Operation("SetValue", &TraceBehaviour::SetValue);
    }
};

inline TraceBehaviour& Traced(GameObject& o, Trace& t) {
    // The hooks use trace without a null check, so it is set in the setup callback and not after
    // Add has returned.
    return o.Add<TraceBehaviour>([&](TraceBehaviour& b) { b.trace = &t; });
}

}  // namespace prowl::test
