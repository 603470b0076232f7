// Scene registry, switches and asynchronous loads.
#include "engine/SceneManager.h"

#include <algorithm>
#include <utility>

#include "engine/Assert.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/World.h"

namespace prowl {

float AsyncOperation::Progress() const {
    if (done_) return 1.0f;
    // A load with nothing to prepare counts as ready from the start. Otherwise a reported 0.5
    // shows as 0.45.
    if (!hasPrepare_ || prepared_.load()) return 0.9f;
    // 0.9 means ready: a preparation that reported 1 but has not returned yet stays below it.
    return 0.9f * std::clamp(progress_.Get(), 0.0f, 0.999f);
}

AsyncOperation::~AsyncOperation() {
    // Destroying a joinable thread would end the process, and the worker writes to this object
    // through a bare pointer, so it must finish first.
    if (worker_.joinable()) worker_.join();
}

SceneManager::~SceneManager() {
    // A caller may still hold an operation after the manager is gone, so its worker is waited for
    // here and not left to the operation's destructor.
    for (auto& op : pending_)
        if (op->worker_.joinable()) op->worker_.join();
}

void SceneManager::Register(SceneDefinition def) {
    World* world = World::CurrentOrNull();
    if (!PROWL_ASSERT(world, "SceneManager: scene " + def.name + " registered while no world exists")) return;
    std::string key = def.name;
    world->Scenes().definitions_[key] = std::move(def);
}

bool SceneManager::IsRegistered(std::string_view name) {
    World* world = World::CurrentOrNull();
    return world && world->Scenes().Definition(name);
}

std::vector<std::string> SceneManager::RegisteredNames() {
    std::vector<std::string> names;
    if (World* world = World::CurrentOrNull())
        for (auto& [name, def] : world->Scenes().definitions_) names.push_back(name);
    return names;
}

const SceneDefinition* SceneManager::Definition(std::string_view name) const {
    auto it = definitions_.find(name);
    return it == definitions_.end() ? nullptr : &it->second;
}

bool SceneManager::LoadScene(std::string_view name) {
    if (!Definition(name)) {
        Debug::Error("SceneManager: no scene named " + std::string(name));
        return false;
    }
    // Only noted here; ProcessSwitch acts on it. A second request before then replaces the first.
    requested_ = std::string(name);
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    const SceneDefinition* def = Definition(name);
    if (!def) {
        Debug::Error("SceneManager: no scene named " + std::string(name));
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->scene_ = def->name;
    op->hasPrepare_ = static_cast<bool>(def->prepare);
    // The active assets go in as the previous set, so the preparation can take over pieces instead
    // of making them again.
    op->assets_ = std::make_shared<SceneAssets>(assets_);
    if (op->hasPrepare_) {
        if (prepareInline_) {
            SceneAssets::PreparingScope scope(*op->assets_);
            def->prepare(op->progress_);
            op->prepared_ = true;
        } else {
            // The worker runs its own copy, so registering the scene again meanwhile does not
            // touch the function it is running.
            auto prepare = def->prepare;
            // Bare on purpose: a shared pointer held by the worker could be the last one, and the
            // destructor would then join the thread from itself.
            AsyncOperation* raw = op.get();
            op->worker_ = std::thread([prepare, raw] {
                SceneAssets::PreparingScope scope(*raw->assets_);
                prepare(raw->progress_);
                // Set last: once the main thread reads true, everything the preparation stored is
                // visible to it.
                raw->prepared_ = true;
            });
        }
    }
    pending_.push_back(op);
    return op;
}

std::shared_ptr<SceneAssets> SceneManager::Prepare(const SceneDefinition& def, LoadProgress& progress) {
    auto assets = std::make_shared<SceneAssets>(assets_);
    if (def.prepare) {
        SceneAssets::PreparingScope scope(*assets);
        def.prepare(progress);
    }
    return assets;
}

void SceneManager::Preload() {
    for (auto& op : pending_) {
        if (op->preloaded_ || (op->hasPrepare_ && !op->prepared_.load())) continue;
        if (op->worker_.joinable()) op->worker_.join();
        // Each service is called even after another has answered false, because `&& all` comes
        // second. One false leaves preloaded_ unset, and the operation is offered to all of them
        // again on the next pass.
        bool all = true;
        // By index: a service may create another as it works.
        for (size_t i = 0; i < world_.services_.size(); ++i) all = world_.services_[i]->Preload(world_, *op->assets_) && all;
        op->preloaded_ = all;
    }
}

bool SceneManager::ProcessSwitch() {
    if (!requested_.empty()) {
        // Cleared before the switch, so a LoadScene called while the new scene is being built is
        // kept for the next pass.
        std::string name = std::exchange(requested_, {});
        if (const SceneDefinition* def = Definition(name)) {
            LoadProgress ignored;
            Activate(*def, Prepare(*def, ignored));
            // At most one switch per call: a direct request goes ahead of ready asynchronous
            // loads, which wait for a later pass.
            return true;
        }
    }
    Preload();
    for (size_t i = 0; i < pending_.size(); ++i) {
        // This copy keeps the operation alive once it leaves the list. It leaves before Activate
        // because a builder may start another load and grow pending_.
        auto op = pending_[i];
        if (!op->preloaded_ || !op->allow_) continue;
        pending_.erase(pending_.begin() + static_cast<long>(i));
        if (const SceneDefinition* def = Definition(op->scene_)) Activate(*def, op->assets_);
        // A caller may keep the operation for long; letting go here stops it from holding the
        // scene's assets past the next switch.
        op->assets_.reset();
        op->done_ = true;
        return true;
    }
    return false;
}

bool SceneManager::SwitchNow(std::string_view name) {
    if (!LoadScene(name)) return false;
    // The name just stored is handled first, so this switches to it even when asynchronous loads
    // are ready.
    return ProcessSwitch();
}

void SceneManager::Activate(const SceneDefinition& def, std::shared_ptr<SceneAssets> assets) {
    // Old objects go while their assets are still held, as they may use references into them.
    world_.UnloadSceneObjects();
    // The old scene's assets go now, but for what the new one took over or persistent objects hold.
    assets->ForgetPrevious();
    // Set before the build, so that SceneAssets::Current() gives the builder the new scene's
    // assets.
    assets_ = std::move(assets);
    active_ = def.name;
    Scene scene(world_, def.name);
    world_.BeginBuild();
    if (def.build) def.build(scene);
    world_.EndBuild();
    for (size_t i = 0; i < world_.services_.size(); ++i) world_.services_[i]->SceneBuilt(world_);
}

}  // namespace prowl
