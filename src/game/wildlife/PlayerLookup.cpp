// PlayerLookup: the shared per-frame lookup of the player.
#include "game/wildlife/PlayerLookup.h"

#include "engine/World.h"

namespace prowl {

GameObject* PlayerLookup::LookUp() {
    player_ = world_.FindWithTag("Player");
    // Outside a frame (a test calling a hook directly) nothing is kept.
    looked_ = world_.Time().frameCount > 0;
    return player_;
}

GameObject* PlayerLookup::Find() { return World::Current().Service<PlayerLookup>().Player(); }

}  // namespace prowl
