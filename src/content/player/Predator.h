// The predator: the player animal's template, its state machine, clips, sounds and skins.
#pragma once

#include <array>
#include <memory>

#include "content/art/ModelNode.h"
#include "content/art/Skins.h"
#include "engine/render/SkinnedMeshRenderer.h"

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

/// Makes the model, clips, controller, sounds and skins into the assets of the scene being prepared.
void PreparePredator();

/// The ten skins as looks of the model, in shop order, named "s1" .. "s10", from the scene's
/// assets. The third is the model's own look.
const std::array<SkinMaterialHandle, SkinCount>& PredatorSkinMaterials();
/// The model in skin `index` (0 to 9, in shop order; others are clamped), from the same assets.
const ModelNode& PredatorSkinModel(int index);

/// Spawns the predator's parts under `model` (as the template's "Model" holds them) with a
/// SkinnedMeshRenderer and ChangeSkin holding the ten skins, so the model wears the skin
/// "NowSkin" names; with none it keeps the third skin's look.
void SpawnSkinnedPredatorModel(GameObject& model);

/// Builds the template "Predator" under `root`: tag "Player"; on the root four audio
/// sources (footsteps, bite, howl, body), a solid capsule (so water and other triggers notice
/// the animal), Move, PlayerWalk and BodySounds (jump, landing, death); a child "Model" holding
/// the parts and the Animator, 5 cm below the root so the feet touch the ground while the
/// ground ray starts above it, dressed in the worn skin (SpawnSkinnedPredatorModel); a
/// child "Mouth", the bite's trigger box in front of the head (what a lunge reaches).
void BuildPredator(GameObject& root);

}  // namespace prowl
