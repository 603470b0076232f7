// The predator and the six wild kinds: part hierarchies and their animation clips.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "content/art/ModelNode.h"
#include "engine/animation/AnimationClip.h"

namespace prowl {

enum class AnimalKind { Predator, Deer, Pig, Goat, Bull, Wolf, Bear };
inline constexpr std::array<AnimalKind, 7> AllAnimalKinds{AnimalKind::Predator, AnimalKind::Deer, AnimalKind::Pig,
                                                          AnimalKind::Goat,     AnimalKind::Bull, AnimalKind::Wolf,
                                                          AnimalKind::Bear};

/// "Predator", "Deer", "Pig", "Goat", "Bull", "Wolf", "Bear": also the model root's name.
std::string_view AnimalName(AnimalKind kind);
/// Nose-to-rump length in metres, tail not counted: 1.8, 1.7, 1.2, 1.1, 2.4, 1.4, 2.2.
float AnimalLength(AnimalKind kind);

/// Paths of the parts, relative to the model's root. Every animal has the body, neck,
/// head, four legs and a tail; the others belong to the kinds noted beside them.
namespace AnimalPart {
inline constexpr std::string_view Body = "Body";
inline constexpr std::string_view Neck = "Body/Neck";
inline constexpr std::string_view Head = "Body/Neck/Head";
inline constexpr std::string_view Jaw = "Body/Neck/Head/Jaw";          ///< predator, wolf, bear
inline constexpr std::string_view Antlers = "Body/Neck/Head/Antlers";  ///< deer
inline constexpr std::string_view Horns = "Body/Neck/Head/Horns";      ///< goat, bull
inline constexpr std::string_view Beard = "Body/Neck/Head/Beard";      ///< goat
inline constexpr std::string_view Snout = "Body/Neck/Head/Snout";      ///< pig
inline constexpr std::string_view LegFL = "Body/LegFL";
inline constexpr std::string_view LegFR = "Body/LegFR";
inline constexpr std::string_view LegBL = "Body/LegBL";
inline constexpr std::string_view LegBR = "Body/LegBR";
inline constexpr std::string_view Tail = "Body/Tail";
inline constexpr std::string_view TailTip = "Body/Tail/Tip";      ///< predator, wolf
}  // namespace AnimalPart

/// The animal standing in its rest pose: feet on y = 0, facing +z, sizes in metres,
/// flat-shaded and vertex-coloured, 500 to 850 triangles (the predator's torso is the
/// finest, to carry its skins' markings). The root (named after the
/// kind) carries no mesh, so gameplay may place it freely; clips move its parts.
ModelNode BuildAnimal(AnimalKind kind);

/// The kind's clips: "idle", "walk", "run", "eat" (head down to the ground) loop;
/// "attack" (a bite, a butt or a rearing swipe, by kind), "die" (falls on its side and
/// stays) and, for the predator only, "howl" play once. Tracks name parts by their path.
std::vector<AnimationClip> BuildAnimalClips(AnimalKind kind);

}  // namespace prowl
