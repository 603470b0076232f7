// RidesOnPlayer: placed on the active character after every frame.
#include "game/missions/RidesOnPlayer.h"

#include "engine/World.h"

namespace prowl {

// The object is put back at its offset from the player in every late update. The player reference
// is kept until it is empty or inactive, and only then searched for again; with none found, the
// object stays where it was.
void RidesOnPlayer::LateUpdate() {
    if (!player_ || !player_->ActiveInHierarchy()) player_ = FindWithTag("Player");
    GameObject* player = player_.Get();
    if (!player) return;
    Object().SetPosition(player->Position() + player->Rotation() * offset);
    if (turnWithPlayer) Object().SetRotation(player->Rotation());
}

void RidesOnPlayer::Bind(Binder& b) {
    b.Field("offset", &RidesOnPlayer::offset);
    b.Field("turnWithPlayer", &RidesOnPlayer::turnWithPlayer);
}

}  // namespace prowl
