// MissionFixture: a test world for the mission mode: fresh store, scripted host, log capture,
// StaticClass at its start values and the attack window closed.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/input/Input.h"
#include "engine/ui/Slider.h"
#include "game/flow/StaticClass.h"
#include "game/missions/MoveBehaviour.h"
#include "platform/Preferences.h"
#include "platform/ScriptedHost.h"

namespace prowl::test {

inline constexpr float MissionFrame = 1.0f / 60.0f;

/// Names parameterised cases after their `name` field.
struct MissionCaseName {
    template <typename T>
    std::string operator()(const testing::TestParamInfo<T>& c) const {
        return c.param.name;
    }
};

/// The parameters the mission scenes drive, on one state each: enough to read them back.
inline std::shared_ptr<const AnimatorController> MissionParameters() {
    auto c = std::make_shared<AnimatorController>();
    for (const char* name : {"walk", "run", "jump", "Run"}) c->AddBool(name);
    for (const char* name : {"Attatck", "Attack", "Death"}) c->AddTrigger(name);
    c->AddLayer("Base").AddState("idle");
    return c;
}

struct MissionWorld {
    MissionWorld() {
        Prefs::Install(nullptr);
        auto scripted = std::make_unique<ScriptedHost>();
        host = scripted.get();
        Host::Install(std::move(scripted));
        StaticClass::Reset();
        MoveBehaviour::pantherattack = false;
        Debug::AddSink(log);
        Debug::SetTerminal(false);
    }
    ~MissionWorld() {
        Debug::RemoveSink(log);
        Debug::SetTerminal(true);
        Host::Install(nullptr);
    }

    World w;
    ScriptedHost* host = nullptr;
    std::shared_ptr<CaptureSink> log = std::make_shared<CaptureSink>();

    void Frames(int n, float dt = MissionFrame) { w.RunFrames(n, dt); }
    /// Runs frames until `seconds` of game time have passed.
    void Seconds(float seconds) { Frames(static_cast<int>(std::ceil(seconds / MissionFrame)) + 1); }
    ControlKit& Kit() { return w.Service<Input>().Kit(); }
    GameObject& Panel(std::string name, bool active = false, GameObject* parent = nullptr) {
        GameObject& o = w.Spawn(std::move(name), parent);
        o.SetActive(active);
        return o;
    }
    GameObject& SliderObject(std::string name, float value) {
        GameObject& o = w.Spawn(std::move(name));
        o.Add<Slider>().SetValue(value);
        return o;
    }
    bool Active(const GameObject& o) const { return o.ActiveSelf(); }
    bool Logged(std::string_view line) const {
        for (const std::string& l : log->Lines())
            if (l == line) return true;
        return false;
    }
};

}  // namespace prowl::test
