// ZoneMarker: the ring and beacon that show where an objective zone is, gone once it has reacted.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace prowl {

class GameObject;
class PlayerZone;

/// On a child of an objective zone. Every frame: once the zone has spent its `once`, the
/// marker switches itself off, so a glance tells what is still to do, and shows
/// `reachedLine` if it has one (a line that says the goal is reached).
class ZoneMarker : public Behaviour {
    PROWL_COMPONENT(ZoneMarker, Behaviour)
public:
    Ref<GameObject> reachedLine;

    void Start() override;
    void Update() override;

private:
    Ref<PlayerZone> zone_;
};

}  // namespace prowl
