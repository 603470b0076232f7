// ZoneMarker: watching the zone above it.
#include "game/missions/ZoneMarker.h"

#include "engine/World.h"
#include "game/missions/MissionObjective.h"

namespace prowl {

void ZoneMarker::Start() { zone_ = Object().GetInParent<PlayerZone>(); }

void ZoneMarker::Update() {
    if (PlayerZone* zone = zone_.Get(); zone && !zone->once) Object().SetActive(false);
}

}  // namespace prowl
