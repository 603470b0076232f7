// The wildlife's templates: the six animals and the hit effect, registered by name.
#pragma once

#include <memory>

#include "game/wildlife/AnimalTraits.h"

namespace prowl {

class AnimatorController;
class SoundKit;

/// Template names of the six kinds, as the spawner's defaults name them.
const char* WildTemplateName(WildKind kind);
/// "hitEffect": the spray and sound of a bite, following the animal; gone after 0.6 s.
inline constexpr const char* HitEffectTemplate = "hitEffect";

/// The kind's state machine: bools "<kind>atk", "walk" (and "run" for the deer), the trigger
/// "die"; states "idle" (default), "walk", ("run"), "attack" (looping while the flag holds)
/// and "die" (entered from any state, never left). Shared by every animal of the kind.
std::shared_ptr<const AnimatorController> WildController(WildKind kind);

/// The sound clips of the wildlife and the bite: the cries ("cry_deer" …) and "hit".
const SoundKit& WildSounds();

/// Makes the heavy art (models, clips, controllers, sounds) into the assets of the scene being prepared.
void PrepareWildlife();

/// Registers "dear", "pig", "goat", "bull", "wolf", "bear" and "hitEffect". Each animal: the
/// model, the kind's behaviour and tag, an animator, a solid box and a rigid body with gravity
/// (upright), HitMove, AnimalDieLogic, and a child "Detector" with a trigger box 1 m wider
/// all round, clear of the ground, and the kind's carcass detector.
void RegisterWildlifeContent();

}  // namespace prowl
