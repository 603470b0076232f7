// Scenes by name: the registry, immediate switches at the end of a frame, and asynchronous
// loads that prepare content off the main thread.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/Routine.h"
#include "engine/SceneAssets.h"

namespace prowl {

class World;
class Scene;

/// Reports preparation progress (0..1) from the worker thread.
class LoadProgress {
public:
    void Set(float fraction) { value_.store(fraction); }
    float Get() const { return value_.load(); }

private:
    std::atomic<float> value_{0};
};

struct SceneDefinition {
    std::string name;
    /// Runs on the main thread when the scene becomes active: spawns its objects.
    std::function<void(Scene&)> build;
    /// Optional heavy preparation (meshes, textures, sounds), run on a worker thread by an
    /// asynchronous load and inline by an immediate one. Must touch no scene object. What
    /// it makes goes into SceneAssets::Current(), the new scene's assets.
    std::function<void(LoadProgress&)> prepare;
};

/// A pending asynchronous scene load. Progress climbs to 0.9 while content is prepared and
/// stays there while activation is held back; the switch happens at the end of the frame in
/// which it is ready and released, after which IsDone() is true and progress is 1.
class AsyncOperation : public PendingOperation {
public:
    float Progress() const;
    bool IsDone() const override { return done_; }
    bool AllowSceneActivation() const { return allow_; }
    void SetAllowSceneActivation(bool allow) { allow_ = allow; }
    const std::string& SceneName() const { return scene_; }
    ~AsyncOperation() override;

private:
    friend class SceneManager;
    std::string scene_;
    bool allow_ = true;
    bool done_ = false;
    bool hasPrepare_ = false;
    std::atomic<bool> prepared_{false};
    bool preloaded_ = false;  // every service has taken the assets in (see WorldService::Preload)
    LoadProgress progress_;
    std::shared_ptr<SceneAssets> assets_;
    std::thread worker_;
};

class SceneManager {
public:
    explicit SceneManager(World& world) : world_(world) {}
    ~SceneManager();

    /// Registers (or replaces) a scene definition by name, in the current world's registry:
    /// each world (each session, each test) has its own, filled when it starts.
    static void Register(SceneDefinition def);
    static bool IsRegistered(std::string_view name);
    static std::vector<std::string> RegisteredNames();

    /// Requests a switch at the end of this frame. Unknown names log an error and do nothing.
    bool LoadScene(std::string_view name);
    /// Starts an asynchronous load; nullptr (with an error line) for unknown names.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    /// The active scene's assets (an empty set before the first switch).
    SceneAssets& Assets() { return *assets_; }
    /// Name of the active scene ("" before the first switch).
    const std::string& ActiveSceneName() const { return active_; }
    /// Run preparation inline even for asynchronous loads (deterministic headless runs).
    void SetPrepareInline(bool inline_) { prepareInline_ = inline_; }

    /// End of frame: performs the requested or ready switch, if any. Returns true on a switch.
    bool ProcessSwitch();
    /// Switches now, outside the frame loop (start-up, tests, scenario `scene`).
    bool SwitchNow(std::string_view name);

private:
    const SceneDefinition* Definition(std::string_view name) const;
    std::shared_ptr<SceneAssets> Prepare(const SceneDefinition& def, LoadProgress& progress);
    void Activate(const SceneDefinition& def, std::shared_ptr<SceneAssets> assets);
    /// Hands the prepared assets of held-back loads to the services, a share each frame.
    void Preload();

    World& world_;
    std::map<std::string, SceneDefinition, std::less<>> definitions_;
    std::string active_;
    std::string requested_;
    std::vector<std::shared_ptr<AsyncOperation>> pending_;
    std::shared_ptr<SceneAssets> assets_ = std::make_shared<SceneAssets>();
    bool prepareInline_ = false;
};

}  // namespace prowl
