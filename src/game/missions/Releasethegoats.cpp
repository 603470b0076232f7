// Releasethegoats: the gate's animator, the goats' "run", the win 4 s later.
#include "game/missions/Releasethegoats.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "game/flow/StaticClass.h"

namespace prowl {

// In the matching mission, entering the zone enables the gate's animator, sets a bool on the
// animators of up to six goats and schedules the win. Empty references are skipped and a short
// list only logs a warning, so the win does not depend on how many goats run.
void Releasethegoats::Entered() {
    if (StaticClass::levelIndex != Mission) return;
    if (GameObject* g = gate.Get())
        if (Animator* opening = g->Get<Animator>()) opening->SetEnabled(true);
    const size_t count = std::min<size_t>(Goats, goatstorelease.size());
    if (count < Goats) Debug::Warn("Releasethegoats: only " + std::to_string(count) + " goats to release");
    for (size_t i = 0; i < count; ++i)
        if (GameObject* goat = goatstorelease[i].Get())
            if (Animator* anim = goat->Get<Animator>()) anim->SetBool("run", true);
    Invoke("gamewin", WinDelay);
}

}  // namespace prowl
