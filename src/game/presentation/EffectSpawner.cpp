// EffectSpawner: selection with wrap-round, and the selected effect made again and again.
#include "game/presentation/EffectSpawner.h"

#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace prowl {

// Keeps one effect selected and makes it repeatedly. Start, Next and Previous go through Select,
// which wraps the index and calls Spawn; Update calls Spawn once the time since the last one
// reaches `interval`. Spawn sets that time back to 0, so a spawn from a button or a new selection
// also puts off the next repeat by a full interval.
std::string EffectSpawner::SelectedName() const {
    return effects.empty() ? std::string() : effects[static_cast<size_t>(selected_)].caption;
}

void EffectSpawner::Start() { Select(0); }

void EffectSpawner::Update() {
    sinceSpawn_ += Time::DeltaTime();
    if (sinceSpawn_ >= interval) Spawn();
}

void EffectSpawner::Next() { Select(selected_ + 1); }
void EffectSpawner::Previous() { Select(selected_ - 1); }

void EffectSpawner::Select(int index) {
    if (effects.empty()) return;
    const int count = EffectCount();
    // In C++ % keeps the dividend's sign, hence the added count: with 5 effects, -1 gives -1 + 5 =
    // 4, and 5 gives 0.
    selected_ = ((index % count) + count) % count;
    Spawn();
}

void EffectSpawner::Spawn() {
    sinceSpawn_ = 0;
    if (effects.empty()) return;
    const GameObject* at = spawnPoint ? spawnPoint.Get() : &Object();
    if (const Template* effect = Templates::Load(effects[static_cast<size_t>(selected_)].templateName))
        Instantiate(*effect, at->Position(), at->Rotation());
}

void EffectSpawner::Bind(Binder& b) {
    b.ReadOnly("selectedIndex", &EffectSpawner::SelectedIndex);
    b.ReadOnly("effectCount", &EffectSpawner::EffectCount);
    b.ReadOnly("selectedName", &EffectSpawner::SelectedName);
    b.Field("interval", &EffectSpawner::interval);
    b.Operation("Next", &EffectSpawner::Next);
    b.Operation("Previous", &EffectSpawner::Previous);
    b.Operation("Spawn", &EffectSpawner::Spawn);
}

}  // namespace prowl
