// HoldsGameTime: one hold of the world's game time from enable to disable.
#include "engine/HoldsGameTime.h"

#include "engine/World.h"

namespace prowl {

void HoldsGameTime::OnEnable() {
    if (holding_) return;
    holding_ = true;
    ++Object().GetWorld().Time().holds;
}

// Destruction disables first, so a panel that goes (or its scene) lets go of its hold.
void HoldsGameTime::OnDisable() {
    if (!holding_) return;
    holding_ = false;
    --Object().GetWorld().Time().holds;
}

void HoldsGameTime::Bind(Binder&) {}

}  // namespace prowl
