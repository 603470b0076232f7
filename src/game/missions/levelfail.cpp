// levelfail: time stopped and the game-over panel shown at the player's entry.
#include "game/missions/levelfail.h"

#include "engine/Time.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"

namespace prowl {

void levelfail::OnTriggerEnter(Collider& other) {
    GameObject* panel = gameover.Get();
    if (!other.Object().CompareTag("Player") || (panel && panel->ActiveSelf())) return;
    Time::SetScale(0);
    if (panel) panel->SetActive(true);
}

}  // namespace prowl
