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
    if (!hasPrepare_ || prepared_.load()) return 0.9f;
    return 0.9f * std::clamp(progress_.Get(), 0.0f, 1.0f);
}

AsyncOperation::~AsyncOperation() {
    if (worker_.joinable()) worker_.join();
}

SceneManager::~SceneManager() {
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
    if (op->hasPrepare_) {
        if (prepareInline_) {
            def->prepare(op->progress_);
            op->prepared_ = true;
        } else {
            auto prepare = def->prepare;
            AsyncOperation* raw = op.get();
            op->worker_ = std::thread([prepare, raw] {
                prepare(raw->progress_);
                raw->prepared_ = true;
            });
        }
    }
    pending_.push_back(op);
    return op;
}

bool SceneManager::ProcessSwitch() {
    if (!requested_.empty()) {
        std::string name = std::exchange(requested_, {});
        if (const SceneDefinition* def = Definition(name)) {
            if (def->prepare) {
                LoadProgress ignored;
                def->prepare(ignored);
            }
            Activate(*def);
            return true;
        }
    }
    for (size_t i = 0; i < pending_.size(); ++i) {
        auto op = pending_[i];
        bool ready = !op->hasPrepare_ || op->prepared_.load();
        if (!ready || !op->allow_) continue;
        if (op->worker_.joinable()) op->worker_.join();
        pending_.erase(pending_.begin() + static_cast<long>(i));
        const SceneDefinition* def = Definition(op->scene_);
        if (def) Activate(*def);
        op->done_ = true;
        return true;
    }
    return false;
}

bool SceneManager::SwitchNow(std::string_view name) {
    if (!LoadScene(name)) return false;
    return ProcessSwitch();
}

void SceneManager::Activate(const SceneDefinition& def) {
    world_.UnloadSceneObjects();
    active_ = def.name;
    Scene scene(world_, def.name);
    world_.BeginBuild();
    if (def.build) def.build(scene);
    world_.EndBuild();
}

}  // namespace prowl
