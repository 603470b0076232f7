// FailCause: the reason written at the player's entry.
#include "game/missions/FailCause.h"

#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"

namespace prowl {

void FailCause::OnTriggerEnter(Collider& other) {
    if (!other.Object().CompareTag("Player")) return;
    if (Text* text = label.Get()) text->text = reason;
}

void FailCause::Bind(Binder& b) { b.Field("reason", &FailCause::reason); }

}  // namespace prowl
