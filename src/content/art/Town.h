// Town pieces for the missions: people, cars, buildings, roads, a bridge, a gate, sacks and bombs.
#pragma once

#include <cstdint>
#include <vector>

#include "content/art/ModelNode.h"
#include "engine/animation/AnimationClip.h"

namespace prowl {

/// Every town model stands on y = 0 at its origin, faces +z and is sized in metres.
/// Goats in the town are BuildAnimal(AnimalKind::Goat).

struct PersonLook {
    Color skin, hair, shirt, trousers, shoes;
};
/// A seeded pick of skin, hair and clothes colours.
PersonLook PersonLookFor(uint32_t seed);
/// A person 1.75 m tall: "Body" (hips and torso) with children "Head", "ArmL", "ArmR",
/// "LegL", "LegR", each hung at its joint so clips swing it.
ModelNode BuildPerson(const PersonLook& look);
/// "idle", "walk", "run" loop; "die" (falls on its side and stays) plays once.
std::vector<AnimationClip> BuildPersonClips();

/// A 4.2 m car: "Body" and four wheels "WheelFL", "WheelFR", "WheelBL", "WheelBR" that
/// turn about x.
ModelNode BuildCar(Color paint);

struct BuildingSpec {
    float width = 8;  ///< x extent, metres
    float depth = 8;  ///< z extent; the door is on the +z face
    int floors = 2;   ///< 3 m each, 1..12
    Color wall = Color::Rgb(214, 196, 170);
    Color roof = Color::Rgb(150, 70, 58);
    bool pitchedRoof = true;
};
/// A building with rows of windows, a door and a pitched or flat roof, one mesh.
ModelNode BuildBuilding(const BuildingSpec& plan);

/// A straight piece of road along z: asphalt, centre dashes, kerbs and pavements. Pieces
/// join end to end; lengths in whole multiples of 3 m keep the dashes' rhythm across joins.
ModelNode BuildRoadSegment(float length = 12, float width = 7);

/// A plank bridge along z with its deck `height` above its feet: children "Deck0" ..
/// "Deck<planks-1>", "PierFront", "PierBack", "RailL" and "RailR" are separate pieces, so
/// a mission can drop any one of them.
ModelNode BuildBridge(float length = 16, float width = 4, int planks = 8, float height = 2);

/// A gate across x: "PostL", "PostR", a "Beam" over them, and two leaves "DoorL" and
/// "DoorR" hung at their hinges (turn them about y to open).
ModelNode BuildGate(float width = 4, float height = 2.2f);

/// A tied sack of food about 0.6 m tall.
ModelNode BuildFoodSack();

/// A round bomb 0.5 m across with a child "Fuse" ending in a spark, to hide when it blows.
ModelNode BuildBomb();

}  // namespace prowl
