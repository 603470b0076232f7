// The town's living pieces: pedestrians, parked and driving cars, trees, and the attack's effect.
#pragma once

#include <vector>

#include "engine/Math.h"

namespace prowl {

class GameObject;

/// Puts `owner`'s name before the names of its children ("ParkedCar3" + "WheelFL"): the
/// parts of a thing the town holds many of keep names of their own.
void NameAfterOwner(GameObject& owner);

/// A pedestrian (tag "Pedestrians") of one of TownArt::Looks looks: first child the hit
/// effect (inactive), then the person; a character controller, a trigger sphere of 8 m that
/// notices the player, its animator and PadestrianHandler.
void BuildPedestrian(GameObject& root, int look);

/// A car (tag "car") of one of TownArt::Paints paints: a 1 kg rigid body, a solid box and a
/// trigger box a little larger, an audio source, ObjectDestruction with its explosion (an
/// inactive child) and sound. With a route it drives (kinematic, CarDriver) from `next` on.
void BuildCar(GameObject& root, int paint, const std::vector<Vec3>& route = {}, int next = 0);

/// A tree (tag "tree") of TownArt's six: its mesh and a solid trunk; the attack loosens it.
void BuildTree(GameObject& root, int variant);

/// Registers the templates "Pedestrian", "Car", "Tree" (their looks drawn from the world's
/// random numbers) and "AttackParticles" (a burst of dust and sparks that removes itself).
void RegisterTownTemplates();

}  // namespace prowl
