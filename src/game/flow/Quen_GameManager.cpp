// Quen_GameManager: the first instance survives scene changes.
#include "game/flow/Quen_GameManager.h"

#include "engine/World.h"

namespace prowl {

void Quen_GameManager::Awake() {
    if (Instance) return;
    Instance = this;
    DontDestroyOnLoad(Object());
}

}  // namespace prowl
