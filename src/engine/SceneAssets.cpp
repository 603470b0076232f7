// Which scene's assets content reads: the ones being prepared on this thread, or the active scene's.
#include "engine/SceneAssets.h"

#include "engine/World.h"

namespace prowl {
namespace {
// Per thread, so a worker preparing a scene does not change what Current() answers on the main
// thread.
thread_local SceneAssets* t_preparing = nullptr;
}  // namespace

SceneAssets& SceneAssets::Current() {
    if (t_preparing) return *t_preparing;
    return World::Current().Scenes().Assets();
}

size_t SceneAssets::Count() const {
    std::lock_guard lock(mutex_);
    return assets_.size();
}

const void* SceneAssets::Find(const Key& key) const {
    std::lock_guard lock(mutex_);
    auto it = assets_.find(key);
    // The bare pointer stays good after the lock is released, since pieces are neither erased nor
    // replaced while this set lives.
    return it == assets_.end() ? nullptr : it->second.get();
}

std::shared_ptr<const void> SceneAssets::Shared(const Key& key) const {
    std::lock_guard lock(mutex_);
    auto it = assets_.find(key);
    return it == assets_.end() ? nullptr : it->second;
}

const void* SceneAssets::Keep(const Key& key, std::shared_ptr<const void> piece) {
    std::lock_guard lock(mutex_);
    // When two makers race for a key, try_emplace keeps the first piece and the later one is
    // dropped, so references already handed out stay valid.
    return assets_.try_emplace(key, std::move(piece)).first->second.get();
}

SceneAssets::PreparingScope::PreparingScope(SceneAssets& preparing) : previous_(t_preparing) { t_preparing = &preparing; }
SceneAssets::PreparingScope::~PreparingScope() { t_preparing = previous_; }

}  // namespace prowl
