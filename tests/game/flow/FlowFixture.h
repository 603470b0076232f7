// FlowFixture: a world in a named scene, a target scene whose loading the test drives, and a log capture.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "game/LogCapture.h"
#include "platform/Preferences.h"

namespace prowl::test {

/// A scene whose preparation runs on the loader's worker thread and reports the progress the
/// test sets, finishing only once the test marks it ready. Building it spawns "<name>Thing".
/// Registered in the current world, so it is made after the FlowWorld.
class DrivenScene {
public:
    explicit DrivenScene(std::string name) : name_(std::move(name)) {
        // The worker may still be polling after this object is gone, so it shares the state.
        SceneManager::Register({name_, [n = name_](Scene& s) { s.Spawn(n + "Thing"); },
                                [state = state_](LoadProgress& p) {
                                    while (!state->ready) {
                                        p.Set(state->progress);
                                        std::this_thread::yield();
                                    }
                                    p.Set(1);
                                }});
    }
    ~DrivenScene() {
        state_->ready = true;
        SceneManager::Register({name_, {}, {}});
    }
    DrivenScene(const DrivenScene&) = delete;
    DrivenScene& operator=(const DrivenScene&) = delete;

    /// The preparation reports `fraction`; the load then shows 0.9 × fraction.
    void Report(float fraction) { state_->progress = fraction; }
    void Finish() { state_->ready = true; }

private:
    struct State {
        std::atomic<float> progress{0};
        std::atomic<bool> ready{false};
    };
    std::string name_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

/// A fresh store, a log capture and a world whose active scene is `scene` (built empty).
struct FlowWorld {
    explicit FlowWorld(const std::string& scene) {
        Prefs::Install(nullptr);
        if (!SceneManager::IsRegistered(scene)) SceneManager::Register({scene, [](Scene&) {}, {}});
        w.Scenes().SwitchNow(scene);
    }

    void Frames(int n, float dt = 1.0f / 60.0f) { w.RunFrames(n, dt); }
    /// Frames until the pending load reports at least `progress` (its worker runs meanwhile).
    static void AwaitProgress(const AsyncOperation& op, float progress) {
        while (op.Progress() < progress) std::this_thread::yield();
    }
    const std::string& Active() { return w.Scenes().ActiveSceneName(); }
    /// A scene this test drives the loading of; it lets its load finish before the world
    /// waits for the load's worker.
    DrivenScene& Drive(std::string name) { return *driven.emplace_back(std::make_unique<DrivenScene>(std::move(name))); }

    LogCapture log;
    World w;
    std::vector<std::unique_ptr<DrivenScene>> driven;
};

}  // namespace prowl::test
