// The predator: the player animal's template, its state machine, clips, sounds and skins.
#pragma once

#include <memory>

namespace prowl {

class AnimatorController;
class AudioClip;
class GameObject;

inline constexpr const char* PredatorTemplate = "Predator";

/// The predator's state machine, shared by every predator. Bools "Idle", "walk", "run",
/// "jump", "creep", "atk", "eat" and the trigger "howl". States: "idle" (default), "walk",
/// "run", "creep" (a low stalk), "eat" (while "eat" holds, from any state), "attack" and
/// "jump" (on their one-frame bools, from any state) and "howl" (on the trigger); the last
/// three play once and return to "idle". "Idle" drives nothing: once set it stays set.
std::shared_ptr<const AnimatorController> PredatorController();

/// The clips the template's sources play: "footstep", "bite", "howl", and the body's
/// "jump", "land" and "death".
struct PredatorSounds {
    std::shared_ptr<const AudioClip> footstep, bite, howl, jump, land, death;
};
const PredatorSounds& PredatorSoundClips();

/// Makes the model, clips, controller and sounds into the assets of the scene being prepared.
void PreparePredator();

/// Builds the template "Predator" under `root`: tag "Player"; on the root four audio
/// sources (footsteps, bite, howl, body), a solid capsule (so water and other triggers notice
/// the animal), Move, PlayerWalk and BodySounds (jump, landing, death); a child "Model" holding the parts and the Animator, 5 cm
/// below the root so the feet touch the ground while the ground ray starts above it; a
/// child "Mouth", a trigger sphere at the jaws for the bite.
void BuildPredator(GameObject& root);

/// Wears skin `index` (0 to 9, as the skins are listed): every part of the model takes the
/// recoloured mesh of that skin. Other indices log a line and change nothing.
void SetPredatorSkin(GameObject& predator, int index);

}  // namespace prowl
