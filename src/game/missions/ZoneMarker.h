// ZoneMarker: the ring and beacon that show where an objective zone is, gone once it has reacted.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace prowl {

class PlayerZone;

/// On a child of an objective zone. Every frame: once the zone has spent its `once`, the
/// marker switches itself off, so a glance tells what is still to do.
class ZoneMarker : public Behaviour {
    PROWL_COMPONENT(ZoneMarker, Behaviour)
public:
    void Start() override;
    void Update() override;

private:
    Ref<PlayerZone> zone_;
};

}  // namespace prowl
