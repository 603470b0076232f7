// MissionModeEntry: into the rampage mode.
#include "game/modes/MissionModeEntry.h"

#include "engine/SceneManager.h"
#include "engine/World.h"

namespace prowl {

void MissionModeEntry::MissionMode() { World::Current().Scenes().LoadScene(MissionMenu); }

void MissionModeEntry::Bind(Binder& b) { b.Operation("MissionMode", &MissionModeEntry::MissionMode); }

}  // namespace prowl
