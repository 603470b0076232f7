// ZoneMarker: watching the zone above it.
#include "game/missions/ZoneMarker.h"

#include "engine/World.h"
#include "game/missions/MissionObjective.h"

namespace prowl {

void ZoneMarker::Start() { zone_ = Object().GetInParent<PlayerZone>(); }

void ZoneMarker::Update() {
    PlayerZone* zone = zone_.Get();
    if (!zone || zone->once) return;
    ShowObject(reachedLine, true);
    Object().SetActive(false);
}

}  // namespace prowl
