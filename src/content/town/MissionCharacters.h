// The rampage mode's two characters: a deer ("lu") and a spotted deer ("meihualu").
#pragma once

#include <memory>
#include <string_view>

#include "content/art/ModelNode.h"
#include "engine/animation/AnimatorController.h"

namespace prowl {

class GameObject;

enum class MissionCharacter { Deer, SpottedDeer };

/// "lu" and "meihualu": the names of the characters' objects in both mission scenes.
std::string_view MissionCharacterName(MissionCharacter which);

/// The character's model: the wild deer's, and for the spotted deer a chestnut coat with
/// white spots. Kept with the scene's assets.
const ModelNode& MissionCharacterModel(MissionCharacter which);

/// Bools "walk", "run", "jump"; triggers "Attatck" (the attack) and "Attack" (a car it
/// touched) both play the head butt. States idle, walk, run, jump, attack.
std::shared_ptr<const AnimatorController> MissionCharacterController();

/// The model alone with its animator idling: the menu's preview.
void BuildCharacterPreview(GameObject& root, MissionCharacter which);

/// The playable character on `root` (tag "Player"): model and animator, character
/// controller, audio source, the attack sphere, MoveBehaviour (effect "AttackParticles" at
/// its child "AttackPoint") and DogAttackHandler.
void BuildMissionCharacter(GameObject& root, MissionCharacter which);
/// How far a mission character's head reaches in front of its capsule, in metres: what
/// touches first is its head, which the capsule does not cover. Both characters are one
/// deer's shape.
float MissionCharacterHeadReach();

/// Heavy art of both characters, made ahead of a scene; thread-safe.
void PrepareMissionCharacters();

}  // namespace prowl
